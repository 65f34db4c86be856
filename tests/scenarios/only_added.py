#!/usr/bin/env python3
"""Before a new kind of line is taken into every expected file: checks that each scenario's output
(the actual.jsonl a failing run keeps, or the expected file itself when it still passes) differs
from the expected file as committed (git HEAD) only by added lines of the given kinds and by added
fields of `objects` entries.

usage (from the top folder): python3 tests/scenarios/only_added.py build/dev KIND..."""
import json, pathlib, subprocess, sys

build, kinds = pathlib.Path(sys.argv[1]), set(sys.argv[2:])
ok = True
for expected in sorted(pathlib.Path('tests/scenarios').glob('*.expected')):
    actual = build / 'tests/scenarios' / expected.stem / 'actual.jsonl'
    if not actual.exists():
        actual = expected
    old = subprocess.run(['git', 'show', f'HEAD:{expected}'], capture_output=True, text=True, check=True).stdout.splitlines()
    new = [l for l in actual.read_text().splitlines() if json.loads(l)['kind'] not in kinds]
    added = len(actual.read_text().splitlines()) - len(new)
    if len(old) != len(new):
        print(f'{expected.stem}: {len(old)} lines before, {len(new)} now without the new kinds')
        ok = False
        continue
    fields = 0
    for a, b in zip(old, new):
        if a == b: continue
        ja, jb = json.loads(a), json.loads(b)
        if ja['kind'] != 'objects' or jb['kind'] != 'objects' or len(ja['objects']) != len(jb['objects']):
            print(f'{expected.stem}: a changed line:\n  {a[:200]}\n  {b[:200]}')
            ok = False
            break
        for oa, ob in zip(ja['objects'], jb['objects']):
            if any(ob.get(k) != v for k, v in oa.items()):
                print(f'{expected.stem}: object {oa} became {ob}')
                ok = False
                break
            fields += len(ob) - len(oa)
    print(f'{expected.stem}: {added} lines added, {fields} object fields added, nothing else')
sys.exit(0 if ok else 1)
