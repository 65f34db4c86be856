#!/usr/bin/env python3
"""Plots the autoplay reports of scripts/balance: DIR/PROFILE/levels.csv for each profile named
on the command line, drawn side by side into DIR/*.png, and DIR/summary.md with the figures.

usage: balance-plots.py DIR PROFILE..."""
import csv
import pathlib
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
            if key not in ("profile", "result"):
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
    (folder / "summary.md").write_text("\n".join(lines) + "\n")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
