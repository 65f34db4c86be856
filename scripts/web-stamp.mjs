// Names a built site's build: a version made from every file's contents, written into the page
// (index.html), its script (app.js) and the offline worker (sw.js, with the digest of each file it
// keeps), and into `version` for the server. The same files give the same version.
// Usage: node scripts/web-stamp.mjs SITE_DIR (the files as scripts/web copies them, unstamped).
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

const kStamped = ['index.html', 'app.js', 'sw.js'];
// What the worker does not keep: itself, which the browser fetches on its own, and the server's note.
const kNotKept = new Set(['sw.js', 'version']);

const sha256 = (data) => crypto.createHash('sha256').update(data).digest('hex');

// Returns the build's version; throws when a stamped file lacks its mark.
export function stampSite(folder) {
  const names = fs.readdirSync(folder).filter((n) => n !== 'version' && fs.statSync(path.join(folder, n)).isFile()).sort();
  for (const name of kStamped) {
    if (!names.includes(name)) throw new Error(`${folder} has no ${name}`);
    if (!fs.readFileSync(path.join(folder, name), 'utf8').includes('@BUILD@'))
      throw new Error(`${name} has no @BUILD@ to stamp (stamped already?)`);
  }
  const version = sha256(names.map((n) => `${n}\0${sha256(fs.readFileSync(path.join(folder, n)))}\n`).join('')).slice(0, 16);
  for (const name of kStamped) {
    const file = path.join(folder, name);
    fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replaceAll('@BUILD@', version));
  }
  const kept = Object.fromEntries(names.filter((n) => !kNotKept.has(n))
    .map((n) => [n, sha256(fs.readFileSync(path.join(folder, n)))]));
  const worker = path.join(folder, 'sw.js');
  const text = fs.readFileSync(worker, 'utf8');
  if (!text.includes('@FILES@')) throw new Error('sw.js has no @FILES@ to stamp');
  fs.writeFileSync(worker, text.replace('@FILES@', JSON.stringify(kept, null, 2)));
  fs.writeFileSync(path.join(folder, 'version'), `${version}\n`);
  return version;
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  const [folder] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node scripts/web-stamp.mjs SITE_DIR');
    process.exit(2);
  }
  try {
    console.log(`build ${stampSite(folder)}`);
  } catch (error) {
    console.error(`web-stamp: ${error.message}`);
    process.exit(1);
  }
}
