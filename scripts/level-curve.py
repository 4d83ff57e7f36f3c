#!/usr/bin/env python3
"""The difficulty curve of the 75 levels, measured by bouncewick-check.

  scripts/level-curve.py [--check PATH] [--assets DIR] [--jobs N] [--labels L1,L2,...]
  scripts/level-curve.py --figures-only

Plays every level with the checker (the fastest attempt, then the three-star attempt), keeps the
figures in docs/level-figures.json, writes the figure columns of docs/LEVELS.md's table, draws
docs/level-curve.svg and checks the curve's rules; the exit status is 1 when a rule fails.
--labels measures only those levels again and keeps the others' figures from the file.
--figures-only measures nothing: it redraws and checks what the file holds.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FIGURES = ROOT / "docs" / "level-figures.json"
TABLE = ROOT / "docs" / "LEVELS.md"
PICTURE = ROOT / "docs" / "level-curve.svg"

WORLDS = 3
LEVELS = 25
WINDOW = 5
# The rules of the curve.
MIN_TICKS = 360
MIN_TICKS_LAST_FIVE = 600
WORLD_START_BELOW = 10
WORLD_END_ABOVE = 5
MAX_OFF_MEAN = 12
MAX_OUT_OF_SIGHT = 10
MAX_CONTROL_ROW = 20.0
MIN_IDLE_SECONDS = 5.0
MAX_STARS_FASTEST = 2


def label_of(world, number):
    return f"Level_{number}" if world == 1 else f"Level{world}_{number}"


def symbol_of(world, number):
    return f"GameLevel_{number}" if world == 1 else f"GameLevel{world}_{number}"


def all_levels():
    return [(world, number) for world in range(1, WORLDS + 1) for number in range(1, LEVELS + 1)]


def read_report(text):
    """The figures of one run of the checker, from its printed lines."""

    def number(pattern, cast=float):
        match = re.search(pattern, text, re.MULTILINE)
        return cast(match.group(1)) if match else None

    return {
        "completed": bool(re.search(r": completed$", text, re.MULTILINE)),
        "ticks": number(r"^fastest attempt: (\d+) ticks", int),
        "stars": number(r"^fastest attempt: \d+ ticks, (\d+) star", int),
        "failing": number(r"^branches: \d+, failing: \d+ \(([\d.]+)%\)"),
        "slip": number(r"^slips: \d+, costly: \d+ \(([\d.]+)%\)"),
        "out_of_sight": number(r"^out of sight: (\d+) ticks", int),
        "longest_out_of_sight": number(r"^out of sight: \d+ ticks, longest (\d+)", int),
        "control_row": number(r"^feet in the control row: \d+ ticks \(([\d.]+)%\)"),
        "idle_seconds": number(r"^idle survival: (?:at least )?\d+ ticks \(([\d.]+) s\)"),
        "idle_survives": "idle survival: at least" in text,
    }


def measure(check, assets, world, number):
    label = label_of(world, number)
    figures = {}
    for key, extra in (("fastest", []), ("three_stars", ["--stars", "3"])):
        run = subprocess.run([check, "--seconds", "120", "--assets", assets, *extra, label],
                             capture_output=True,
                             text=True, check=False)
        figures[key] = read_report(run.stdout)
    return label, figures


def rolling_means(values):
    """The mean of each value with the two on each side of it, within the world."""
    half = WINDOW // 2
    means = []
    for index in range(len(values)):
        around = values[max(0, index - half):index + half + 1]
        means.append(sum(around) / len(around))
    return means


def check_rules(figures):
    faults = []
    ends = []
    for world in range(1, WORLDS + 1):
        labels = [label_of(world, number) for number in range(1, LEVELS + 1)]
        if any(label not in figures for label in labels):
            faults.append(f"world {world}: not every level is measured")
            continue
        slips = [figures[label]["fastest"]["slip"] or 0.0 for label in labels]
        means = rolling_means(slips)
        for index in range(1, len(means)):
            if means[index] < means[index - 1] - 1e-9:
                faults.append(f"{labels[index]}: the rolling mean falls "
                              f"({means[index - 1]:.1f} to {means[index]:.1f})")
        for label, slip, mean in zip(labels, slips, means):
            if abs(slip - mean) > MAX_OFF_MEAN:
                faults.append(f"{label}: slip {slip:.1f} stands {abs(slip - mean):.1f} points "
                              f"off its rolling mean {mean:.1f}")
        if ends:
            if means[0] > ends[-1] - WORLD_START_BELOW:
                faults.append(f"world {world} starts at {means[0]:.1f}, not {WORLD_START_BELOW} "
                              f"points below where world {world - 1} ended ({ends[-1]:.1f})")
            if means[-1] < ends[-1] + WORLD_END_ABOVE:
                faults.append(f"world {world} ends at {means[-1]:.1f}, not {WORLD_END_ABOVE} "
                              f"points above world {world - 1} ({ends[-1]:.1f})")
        ends.append(means[-1])
        for number, label in enumerate(labels, start=1):
            faults.extend(level_faults(label, number, figures[label]))
    return faults


def level_faults(label, number, level):
    faults = []
    fastest, stars = level["fastest"], level["three_stars"]
    if not fastest["completed"] or not stars["completed"]:
        return [f"{label}: not completed by the checker"
                + ("" if fastest["completed"] else " (fastest)")
                + ("" if stars["completed"] else " (three stars)")]
    least = MIN_TICKS_LAST_FIVE if number > LEVELS - 5 else MIN_TICKS
    if fastest["ticks"] < least:
        faults.append(f"{label}: the fastest attempt takes {fastest['ticks']} ticks, "
                      f"under {least}")
    if fastest["stars"] > MAX_STARS_FASTEST:
        faults.append(f"{label}: the fastest attempt collects {fastest['stars']} stars")
    if stars["ticks"] <= fastest["ticks"]:
        faults.append(f"{label}: the three-star attempt ({stars['ticks']} ticks) is not slower "
                      f"than the fastest ({fastest['ticks']})")
    for name, attempt in (("fastest", fastest), ("three-star", stars)):
        if attempt["out_of_sight"] > MAX_OUT_OF_SIGHT:
            faults.append(f"{label}: the {name} attempt is out of sight "
                          f"{attempt['out_of_sight']} ticks")
        if attempt["control_row"] > MAX_CONTROL_ROW:
            faults.append(f"{label}: the {name} attempt has its feet in the control row "
                          f"{attempt['control_row']}% of its ticks")
    if fastest["idle_seconds"] < MIN_IDLE_SECONDS:
        faults.append(f"{label}: a waiting player lives {fastest['idle_seconds']} s")
    return faults


def table_columns(level):
    fastest, stars = level["fastest"], level["three_stars"]
    idle = (f"≥ {fastest['idle_seconds']:.1f} s" if fastest["idle_survives"]
            else f"{fastest['idle_seconds']:.1f} s")
    return [
        str(fastest["ticks"]),
        f"{fastest['failing']:.1f}%",
        f"{fastest['slip']:.1f}%",
        f"{stars['ticks']}",
        f"{fastest['out_of_sight']} ({fastest['longest_out_of_sight']})",
        f"{fastest['control_row']:.1f}%",
        idle,
    ]


def write_table(figures):
    """Puts the measured figures into the last seven columns of the table's rows."""
    lines = TABLE.read_text(encoding="utf-8").split("\n")
    row = re.compile(r"^\| (GameLevel\d?_\d+) \((Level\d?_\d+)\) \|")
    for index, line in enumerate(lines):
        match = row.match(line)
        if not match or match.group(2) not in figures:
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split(" | ")]
        if len(cells) < 11:
            continue
        cells[-7:] = table_columns(figures[match.group(2)])
        lines[index] = "| " + " | ".join(cells) + " |"
    TABLE.write_text("\n".join(lines), encoding="utf-8")


def draw(figures):
    """A line for each world's slip figures and one for their rolling means."""
    width, height, margin = 900, 360, 40
    colours = {1: "#3c8dde", 2: "#e0782c", 3: "#5b3fa8"}
    count = WORLDS * LEVELS

    def x_of(index):
        return margin + index * (width - 2 * margin) / (count - 1)

    def y_of(share):
        return height - margin - share / 100 * (height - 2 * margin)

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="11">',
             f'<rect width="{width}" height="{height}" fill="#ffffff"/>']
    for share in range(0, 101, 20):
        y = y_of(share)
        parts.append(f'<line x1="{margin}" y1="{y:.1f}" x2="{width - margin}" y2="{y:.1f}" '
                     f'stroke="#dddddd"/>')
        parts.append(f'<text x="{margin - 6}" y="{y + 4:.1f}" text-anchor="end">{share}%</text>')
    for world in range(1, WORLDS + 1):
        labels = [label_of(world, number) for number in range(1, LEVELS + 1)]
        points = [(index, figures[label]["fastest"]["slip"])
                  for index, label in enumerate(labels) if label in figures
                  and figures[label]["fastest"]["slip"] is not None]
        if not points:
            continue
        offset = (world - 1) * LEVELS
        means = rolling_means([share for _, share in points])
        line = " ".join(f"{x_of(offset + index):.1f},{y_of(share):.1f}"
                        for index, share in points)
        mean_line = " ".join(f"{x_of(offset + index):.1f},{y_of(mean):.1f}"
                             for (index, _), mean in zip(points, means))
        colour = colours[world]
        parts.append(f'<polyline points="{line}" fill="none" stroke="{colour}" '
                     f'stroke-opacity="0.45"/>')
        parts.append(f'<polyline points="{mean_line}" fill="none" stroke="{colour}" '
                     f'stroke-width="2.5"/>')
        for index, share in points:
            parts.append(f'<circle cx="{x_of(offset + index):.1f}" cy="{y_of(share):.1f}" r="2.5" '
                         f'fill="{colour}"/>')
        parts.append(f'<text x="{x_of(offset + 12):.1f}" y="{height - margin + 18}" '
                     f'text-anchor="middle" fill="{colour}">world {world}</text>')
    parts.append(f'<text x="{margin}" y="{margin - 14}">slip figure of each level (dots) and its '
                 f'rolling mean of five (thick), in the order a player meets them</text>')
    parts.append("</svg>")
    PICTURE.write_text("\n".join(parts) + "\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    parser.add_argument("--check", default=str(ROOT / "build" / "src" / "bouncewick-check"))
    parser.add_argument("--assets", default=str(ROOT / "assets"))
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 4))
    parser.add_argument("--labels", default="")
    parser.add_argument("--figures-only", action="store_true")
    options = parser.parse_args()

    figures = json.loads(FIGURES.read_text(encoding="utf-8")) if FIGURES.exists() else {}
    if not options.figures_only:
        wanted = set(filter(None, options.labels.split(",")))
        levels = [(world, number) for world, number in all_levels()
                  if not wanted or label_of(world, number) in wanted]
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            for label, measured in pool.map(lambda level: measure(options.check, options.assets, *level),
                                            levels):
                figures[label] = measured
                print(f"{label}: {measured['fastest']['ticks']} ticks, "
                      f"slip {measured['fastest']['slip']}%", flush=True)
        ordered = {label_of(w, n): figures[label_of(w, n)] for w, n in all_levels()
                   if label_of(w, n) in figures}
        FIGURES.write_text(json.dumps(ordered, indent=1) + "\n", encoding="utf-8")
        figures = ordered
    write_table(figures)
    draw(figures)
    faults = check_rules(figures)
    for fault in faults:
        print(fault)
    print("the curve holds" if not faults else f"{len(faults)} rules fail")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
