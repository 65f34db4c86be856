#!/usr/bin/env python3
"""Plots the autoplay reports of scripts/balance: DIR/PROFILE/levels.csv for each profile named
on the command line, drawn side by side into DIR/*.png, and DIR/summary.md with the figures and
the design's targets measured on them.

usage: balance-plots.py DIR PROFILE..."""
import csv
import json
import pathlib
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

SOURCES = [("from_prize", "prize", "#e0a030"), ("from_enemies", "enemies", "#c0392b"),
           ("from_blocks", "finish blocks", "#2e86c1"), ("from_other", "other", "#7f8c8d")]


def read(folder, profile):
    with open(folder / profile / "levels.csv", newline="") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        for key, value in r.items():
            if key not in ("profile", "result", "layout"):
                r[key] = float(value)
    return rows


def panels(title, profiles, ylabel):
    fig, axes = plt.subplots(1, len(profiles), figsize=(4.2 * len(profiles), 3.6), sharey=True,
                             squeeze=False)
    fig.suptitle(title)
    for ax, profile in zip(axes[0], profiles):
        ax.set_title(profile)
        ax.set_xlabel("attempt (a failed level is tried again)")
        ax.grid(alpha=0.3)
    axes[0][0].set_ylabel(ylabel)
    return fig, axes[0]


def attempts(rows):
    return list(range(1, len(rows) + 1))


def failures(ax, rows, ys):
    xs = [i + 1 for i, r in enumerate(rows) if r["result"] == "failed"]
    ax.scatter(xs, [ys[i - 1] for i in xs], marker="x", color="black", zorder=3,
               label="failed")


def save(fig, path):
    fig.tight_layout()
    fig.savefig(path, dpi=90)
    plt.close(fig)


def main():
    folder = pathlib.Path(sys.argv[1])
    profiles = sys.argv[2:]
    data = {p: read(folder, p) for p in profiles}

    fig, axes = panels("Level reached", profiles, "level")
    for ax, p in zip(axes, profiles):
        rows = data[p]
        ys = [r["level"] for r in rows]
        ax.step(attempts(rows), ys, where="post", color="#2e86c1")
        failures(ax, rows, ys)
        ax.legend(loc="upper left")
    save(fig, folder / "progress.png")

    fig, axes = panels("Coins held at the end of each attempt", profiles, "coins")
    for ax, p in zip(axes, profiles):
        rows = data[p]
        ys = [r["coins_after"] for r in rows]
        ax.plot(attempts(rows), ys, color="#e0a030")
        failures(ax, rows, ys)
    save(fig, folder / "coins.png")

    fig, axes = panels("Price of the next ore", profiles, "coins")
    for ax, p in zip(axes, profiles):
        rows = data[p]
        ax.plot(attempts(rows), [r["ore_price"] for r in rows], color="#7d3c98")
    save(fig, folder / "price.png")

    fig, axes = panels("Sword: power figure (line) and health at the start of the run (dots)",
                       profiles, "power / health")
    for ax, p in zip(axes, profiles):
        rows = data[p]
        ax.plot(attempts(rows), [r["power"] for r in rows], color="#c0392b", label="power")
        ax.scatter(attempts(rows), [r["health_start"] for r in rows], s=8, color="#27ae60",
                   label="health")
        ax.legend(loc="upper left")
    save(fig, folder / "power.png")

    fig, axes = panels("Coins earned in each attempt, by source", profiles, "coins")
    for ax, p in zip(axes, profiles):
        rows = data[p]
        bottom = [0.0] * len(rows)
        for key, label, colour in SOURCES:
            values = [r[key] for r in rows]
            ax.bar(attempts(rows), values, bottom=bottom, color=colour, label=label, width=0.85)
            bottom = [b + v for b, v in zip(bottom, values)]
        ax.legend(loc="upper left", fontsize="small")
    save(fig, folder / "income.png")

    fig, axes = panels("Time of each attempt (forge, armory and run)", profiles, "game seconds")
    for ax, p in zip(axes, profiles):
        rows = data[p]
        ys = [r["game_seconds"] for r in rows]
        ax.bar(attempts(rows), ys, color="#16a085", width=0.85)
        failures(ax, rows, ys)
    save(fig, folder / "time.png")

    fig, axes = panels("The run: punches taken (bars), finish blocks broken (line)", profiles,
                       "count")
    for ax, p in zip(axes, profiles):
        rows = data[p]
        ax.bar(attempts(rows), [r["punches"] for r in rows], color="#c0392b", width=0.85,
               label="punches")
        ax.plot(attempts(rows), [r["blocks_broken"] for r in rows], color="#2e86c1",
                label="blocks broken")
        ax.legend(loc="upper left", fontsize="small")
    save(fig, folder / "run.png")

    lines = ["| profile | attempts | won | failed | highest level | coins earned | prize | "
             "enemies | blocks | other | game s / attempt | wall ms |",
             "|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for p in profiles:
        rows = data[p]
        won = sum(r["result"] == "won" for r in rows)
        earned = {k: sum(r[k] for r in rows) for k, _, _ in SOURCES}
        total = sum(earned.values()) or 1
        share = {k: f"{earned[k]:.0f} ({100 * earned[k] / total:.0f} %)" for k in earned}
        lines.append(
            f"| {p} | {len(rows)} | {won} | {len(rows) - won} | {max(r['level'] for r in rows):.0f} "
            f"| {total:.0f} | {share['from_prize']} | {share['from_enemies']} | "
            f"{share['from_blocks']} | {share['from_other']} | "
            f"{sum(r['game_seconds'] for r in rows) / len(rows):.1f} | "
            f"{sum(r['wall_ms'] for r in rows):.0f} |")
    fig, axes = panels("The finish: seconds from its switch to the level's end", profiles,
                       "seconds")
    for ax, p in zip(axes, profiles):
        rows = data[p]
        ax.bar(attempts(rows), [r["finish_seconds"] for r in rows], color="#2e86c1", width=0.85)
        ax.axhspan(4.0, 15.0, color="#27ae60", alpha=0.12, label="4 to 15 s")
        ax.legend(loc="upper left", fontsize="small")
    save(fig, folder / "finish.png")

    fig, axes = panels("Meta: diamonds held (bars), stat levels bought and best card (lines)",
                       profiles, "count")
    for ax, p in zip(axes, profiles):
        rows = data[p]
        ax.bar(attempts(rows), [r["diamonds"] / 10.0 for r in rows], color="#8e44ad",
               width=0.85, label="diamonds / 10")
        ax.plot(attempts(rows), [r["stat_levels"] for r in rows], color="#e67e22",
                label="stat levels")
        ax.plot(attempts(rows), [r["best_card"] for r in rows], color="#16a085",
                label="best card (table place)")
        ax.legend(loc="upper left", fontsize="small")
    save(fig, folder / "meta.png")

    lines += ["", "## The targets", ""] + targets(data)
    (folder / "summary.md").write_text("\n".join(lines) + "\n")
    print("\n".join(lines))


def rarity_of(place):
    """The rarity of the card at that place of the shipped table; none below 0."""
    table = pathlib.Path(__file__).resolve().parent.parent / "src/content/data/cards.json"
    cards = json.loads(table.read_text())["cards"]
    return cards[int(place)]["rarity"] if 0 <= place < len(cards) else "none"


def targets(data):
    out = []

    def say(text):
        out.append("- " + text)

    if "noforge" in data:
        rows, streak, stuck = data["noforge"], 0, None
        for r in rows:
            streak = streak + 1 if r["result"] == "failed" else 0
            if streak == 3 and stuck is None:
                stuck = int(r["level"])
        say(f"never forging (noforge): stuck (three fails in a row) at level {stuck}"
            if stuck else "never forging (noforge): never stuck")
    if "skilled" in data:
        upto = [r for r in data["skilled"] if r["level"] <= 40]
        fails = sum(r["result"] == "failed" for r in upto)
        say(f"skilled through level 40: {fails} fails in {len(upto)} attempts "
            f"(reached level {max(r['level'] for r in data['skilled']):.0f})")
    if "casual" in data:
        first = [r for r in data["casual"] if r["level"] <= 10]
        fails = sum(r["result"] == "failed" for r in first)
        say(f"casual in levels 1 to 10: {fails} fails in {len(first)} attempts")
        clock, level6, models = 0.0, None, set()
        for r in data["casual"]:
            if r["level"] >= 6 and level6 is None:
                level6 = clock
            if clock < 600.0:
                models.add(int(r["model"]))
                reached = int(r["level"])
            clock += r["game_seconds"]
        say(f"casual's first 10 minutes: level 6 begins at {level6:.0f} s, level {reached} is "
            f"reached by 600 s, sword models seen in runs {sorted(models)}")
    if "noforge" in data and "skilled" in data:
        unforged = [r["blocks_broken"] for r in data["noforge"] if r["result"] == "won"]
        at20 = [r["blocks_broken"] for r in data["skilled"] if r["level"] == 20 and
                r["result"] == "won"]
        say(f"finish blocks: an unforged sword (noforge, won runs) breaks {min(unforged):.0f} to "
            f"{max(unforged):.0f} (median {statistics.median(unforged):.0f}); skilled at level 20 "
            f"breaks {at20[-1]:.0f}" if at20 else "finish blocks: skilled never won level 20")
    for p, rows in data.items():
        times = [r["finish_seconds"] for r in rows if r["finish_seconds"] > 0]
        if times:
            say(f"{p}'s finishes last {min(times):.1f} to {max(times):.1f} s "
                f"(median {statistics.median(times):.1f})")
    if "skilled" in data:
        at10 = [r for r in data["skilled"] if r["level"] == 10 and r["result"] == "won"]
        if at10:
            r = at10[-1]
            total = r["from_enemies"] + r["from_blocks"] + r["from_prize"] + r["from_other"]
            say(f"skilled at level 10: blocks pay {r['from_blocks']:.0f} of {total:.0f} coins "
                f"({100 * r['from_blocks'] / total:.0f} %)")
        met = sorted({r["layout"] for p in data for r in data[p] if r["level"] <= 30 and
                      r["layout"]})
        say(f"run layouts met in levels 1 to 30: {len(met)}")
        best = data["skilled"]
        clock = 0.0
        for r in best:
            clock += r["game_seconds"]
            if rarity_of(r["best_card"]) not in ("Common", "Uncommon", "none"):
                say(f"skilled's first card rarer than uncommon ({rarity_of(r['best_card'])}) "
                    f"at level {r['level']:.0f}, {clock / 60:.0f} minutes of play")
                break
        else:
            say(f"skilled's best card: {rarity_of(best[-1]['best_card'])}")
        last = best[-1]
        say(f"skilled at its last level: {last['stat_levels']:.0f} stat levels bought, "
            f"{last['diamonds']:.0f} diamonds held")
    if "skilled" in data and "nometa" in data:
        # The levels both completed, each attempt at them counted.
        upto = min(max((r["level"] for r in data[p] if r["result"] == "won"), default=0)
                   for p in ("skilled", "nometa"))

        def totals(rows):
            coins = sum(r["from_enemies"] + r["from_blocks"] + r["from_prize"] for r in rows
                        if r["level"] <= upto)
            damage = sum(r["damage"] for r in rows if r["level"] <= upto)
            return coins, damage

        sc, sd = totals(data["skilled"])
        nc, nd = totals(data["nometa"])
        say(f"levels 1 to {upto:.0f}, same seed: skilled (stats and cards) earns {sc:.0f} coins "
            f"and takes {sd:.0f} damage; nometa earns {nc:.0f} and takes {nd:.0f}")
    return out


if __name__ == "__main__":
    main()
