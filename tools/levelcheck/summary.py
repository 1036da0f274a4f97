#!/usr/bin/env python3
"""Turns the bot's game lines into the level check's figures.

Reads the level table and one file of JSON lines (`quorvex --bot`) per run,
writes levelcheck.csv (one row a level), modes.csv (classic and hard) and the
data the plot reads, prints the summary, and exits 1 when the strong player
won some level on no seed.

The difficulty of a level is the share of seeds the strong player loses on
it. The curve is gentle when no level is more than one step (0.2, four
seeds of twenty) harder than the hardest of the five levels before it.
"""
import argparse
import csv
import json
import pathlib
import statistics
import sys

STEP = 0.2
WINDOW = 5
MISSIONS = {1: "position", 2: "merges", 3: "bricks"}


def median(values):
    return statistics.median(values) if values else None


def read_games(folder):
    games = []
    for path in sorted(pathlib.Path(folder).glob("*.jsonl")):
        for line in path.read_text().splitlines():
            if line.strip():
                games.append(json.loads(line))
    return games


def player_figures(games):
    won = [g for g in games if g["end"] == "won"]
    return {
        "games": len(games),
        "won": len(won),
        "rate": len(won) / len(games) if games else 0.0,
        "shots": median([g["shots"] for g in won]),
        "seconds": median([g["seconds"] for g in won]),
    }


def fmt(value, digits=1):
    return "" if value is None else f"{value:.{digits}f}"


def too_steep(difficulty):
    """The levels more than one step harder than the hardest of the five before them."""
    steep = []
    for i in range(WINDOW, len(difficulty)):
        if difficulty[i] > max(difficulty[i - WINDOW:i]) + STEP + 1e-9:
            steep.append(i + 1)
    return steep


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--table", required=True)
    parser.add_argument("--levels", required=True, help="folder of the level games' lines")
    parser.add_argument("--modes", required=True, help="folder of the classic and hard games' lines")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)

    table = json.loads(pathlib.Path(args.table).read_text())["Data"]
    games = read_games(args.levels)
    rows = []
    for record in table:
        level = record["Level"]
        of_level = [g for g in games if g["mode"] == "levels" and g["level"] == level]
        strong = player_figures([g for g in of_level if g["player"] == "strong"])
        rand = player_figures([g for g in of_level if g["player"] == "random"])
        rows.append((record, strong, rand))

    difficulty = [1 - strong["rate"] for _, strong, _ in rows]
    with open(out / "levelcheck.csv", "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["level", "mission", "detail", "speed", "time", "reward",
                    "strong_games", "strong_won", "strong_rate", "strong_median_shots", "strong_median_seconds",
                    "random_games", "random_won", "random_rate", "random_median_shots", "random_median_seconds",
                    "difficulty"])
        for (record, strong, rand), d in zip(rows, difficulty):
            w.writerow([record["Level"], MISSIONS.get(record["type"], "none"), record["detail"], record["Speedlevel"],
                        record["Time"], record["Reward"],
                        strong["games"], strong["won"], f"{strong['rate']:.2f}", fmt(strong["shots"], 0),
                        fmt(strong["seconds"]),
                        rand["games"], rand["won"], f"{rand['rate']:.2f}", fmt(rand["shots"], 0), fmt(rand["seconds"]),
                        f"{d:.2f}"])
    # The plot's data: blanks become gnuplot's missing values.
    with open(out / "levelcheck.dat", "w") as f:
        f.write("# level strong_rate random_rate strong_seconds random_seconds\n")
        for record, strong, rand in rows:
            f.write(f"{record['Level']} {strong['rate']:.3f} {rand['rate']:.3f} "
                    f"{fmt(strong['seconds']) or '?'} {fmt(rand['seconds']) or '?'}\n")

    modes = read_games(args.modes)
    with open(out / "modes.csv", "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["mode", "player", "games", "median_seconds", "median_shots", "median_score", "median_top_value"])
        for mode in ("classic", "hard"):
            for player in ("strong", "random"):
                of = [g for g in modes if g["mode"] == mode and g["player"] == player]
                if not of:
                    continue
                w.writerow([mode, player, len(of), fmt(median([g["seconds"] for g in of])),
                            fmt(median([g["shots"] for g in of]), 0), fmt(median([g["score"] for g in of]), 0),
                            fmt(median([g["topValue"] for g in of]), 0)])

    never = [record["Level"] for record, strong, _ in rows if strong["won"] == 0]
    steep = too_steep(difficulty)
    pages = [rows[i:i + 25] for i in range(0, len(rows), 25)]
    for n, page in enumerate(pages):
        s = statistics.mean(strong["rate"] for _, strong, _ in page)
        r = statistics.mean(rand["rate"] for _, _, rand in page)
        print(f"page {n + 1}: strong wins {s:.0%}, random wins {r:.0%}")
    print(f"curve: {'gentle' if not steep else 'too steep at levels ' + ', '.join(map(str, steep))} "
          f"(no level more than {STEP} harder than the hardest of the {WINDOW} before it)")
    print((out / "modes.csv").read_text(), end="")
    if never:
        print("never won by the strong player: levels " + ", ".join(map(str, never)), file=sys.stderr)
        return 1
    print(f"every level won by the strong player on at least one seed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
