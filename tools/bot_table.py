#!/usr/bin/env python3
"""Plays levels headless with the built-in bot over a range of seeds and prints a table.

Per level: wins out of the seeds played, mean/min/max score, the highest combo step,
items dropped and items hit by kind, special shots by kind, and errors (a run that exits
non-zero, prints no result, or traces a level_error).

    tools/bot_table.py --levels 1-10 --seeds 1-10 -j 6
    tools/bot_table.py --levels 6,8-10 --seeds 1-10 --exe build/app/chainburst --json table.json
"""
import argparse
import collections
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile


def parse_range(text):
    """'1-10', '3', '1,4,7-9' -> sorted list of whole numbers."""
    values = set()
    for part in text.split(","):
        part = part.strip()
        if not part:
            continue
        if "-" in part:
            low, high = part.split("-", 1)
            low, high = int(low), int(high)
            if high < low:
                raise argparse.ArgumentTypeError(f"range {part} runs backwards")
            values.update(range(low, high + 1))
        else:
            values.add(int(part))
    if not values:
        raise argparse.ArgumentTypeError(f"'{text}' names no numbers")
    return sorted(values)


REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def play(exe, level, seed, trace_dir, extra):
    """One headless bot game, run from the checkout so that it plays its level files."""
    trace = os.path.join(trace_dir, f"level{level}_seed{seed}.jsonl")
    command = [exe, "--headless", "--level", str(level), "--bot", "--seed", str(seed), "--trace", trace] + extra
    game = {"level": level, "seed": seed, "won": False, "score": 0, "combo": 0, "reason": "",
            "drops": collections.Counter(), "hits": collections.Counter(), "specials": collections.Counter(),
            "errors": []}
    try:
        done = subprocess.run(command, capture_output=True, text=True, check=False, cwd=REPO)
    except OSError as e:
        game["errors"].append(f"cannot run {exe}: {e}")
        return game
    lines = [line for line in done.stdout.splitlines() if line.strip()]
    result = None
    if lines:
        try:
            result = json.loads(lines[-1])
        except json.JSONDecodeError:
            pass
    if done.returncode != 0:
        said = (done.stderr or done.stdout).strip().splitlines()
        game["errors"].append(f"exit status {done.returncode}: {said[0][:200] if said else 'nothing said'}")
    if result is None:
        game["errors"].append("no result line")
    else:
        game["won"] = bool(result.get("won"))
        game["score"] = int(result.get("score", 0))
        game["reason"] = str(result.get("reason", ""))
    try:
        with open(trace, encoding="utf-8") as events:
            for line in events:
                try:
                    e = json.loads(line)
                except json.JSONDecodeError:
                    game["errors"].append("unreadable trace line")
                    continue
                name = e.get("event")
                if name == "combo":
                    game["combo"] = max(game["combo"], int(e.get("step", 0)))
                elif name == "item_drop":
                    game["drops"][e.get("kind", "?")] += 1
                elif name == "item_hit":
                    game["hits"][e.get("kind", "?")] += 1
                elif name == "special":
                    game["specials"][e.get("kind", "?")] += 1
                elif name == "level_error":
                    game["errors"].append(f"level_error: {e.get('message', '')}")
    except OSError:
        if not game["errors"]:
            game["errors"].append("no trace written")
    return game


def counts(counter):
    return " ".join(f"{k.removeprefix('Item')}:{v}" for k, v in sorted(counter.items())) or "-"


def summarise(level, games):
    scores = [g["score"] for g in games]
    total = lambda key: sum((g[key] for g in games), collections.Counter())
    return {
        "level": level,
        "seeds": [g["seed"] for g in games],
        "wins": sum(g["won"] for g in games),
        "won_seeds": [g["seed"] for g in games if g["won"]],
        "games": len(games),
        "score_mean": round(sum(scores) / len(scores)) if scores else 0,
        "score_min": min(scores, default=0),
        "score_max": max(scores, default=0),
        "combo_max": max((g["combo"] for g in games), default=0),
        "reasons": dict(collections.Counter(g["reason"] for g in games)),
        "drops": dict(total("drops")),
        "hits": dict(total("hits")),
        "specials": dict(total("specials")),
        "errors": [f"seed {g['seed']}: {m}" for g in games for m in g["errors"]],
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", type=parse_range, default=parse_range("1-10"), help="e.g. 1-10 or 6,8-10")
    parser.add_argument("--seeds", type=parse_range, default=parse_range("1-10"), help="e.g. 1-10")
    parser.add_argument("-j", "--jobs", type=int, default=4, help="games played at once (default 4)")
    parser.add_argument("--exe", default=os.path.join(REPO, "build", "app", "chainburst"),
                        help="the game executable (default build/app/chainburst)")
    parser.add_argument("--traces", help="keep the traces in this folder (default: a throwaway one)")
    parser.add_argument("--json", help="also write the table as JSON to this file")
    parser.add_argument("--games", action="store_true", help="also print one line per game")
    parser.add_argument("extra", nargs="*", help="more arguments for the game, after --")
    args = parser.parse_args()
    if args.jobs < 1:
        parser.error("-j must be at least 1")
    args.exe = os.path.abspath(args.exe)
    if not os.access(args.exe, os.X_OK):
        parser.error(f"{args.exe} is not an executable; build the game or give --exe")

    with tempfile.TemporaryDirectory(prefix="bot_table_") as scratch:
        trace_dir = os.path.abspath(args.traces) if args.traces else scratch
        os.makedirs(trace_dir, exist_ok=True)
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = [pool.submit(play, args.exe, level, seed, trace_dir, args.extra)
                       for level in args.levels for seed in args.seeds]
            games = [f.result() for f in futures]

    table = []
    for level in args.levels:
        mine = sorted((g for g in games if g["level"] == level), key=lambda g: g["seed"])
        table.append(summarise(level, mine))
        if args.games:
            for g in mine:
                print(f"  level {level} seed {g['seed']}: {'won ' if g['won'] else 'lost'} score {g['score']} "
                      f"combo {g['combo']} {g['reason']} hits {counts(g['hits'])}")

    print(f"{'level':>5} {'wins':>6} {'mean':>7} {'min':>7} {'max':>7} {'combo':>5}  drops / hits / specials / errors")
    hit_kinds = collections.Counter()
    failed = False
    for row in table:
        hit_kinds.update(row["hits"])
        print(f"{row['level']:>5} {row['wins']:>3}/{row['games']:<2} {row['score_mean']:>7} {row['score_min']:>7} "
              f"{row['score_max']:>7} {row['combo_max']:>5}  drops {counts(row['drops'])}")
        print(f"{'':>41}hits {counts(row['hits'])}")
        print(f"{'':>41}specials {counts(row['specials'])}")
        if row["errors"]:
            failed = True
            for message in row["errors"]:
                print(f"{'':>41}ERROR {message}")
    print(f"items that took effect: {counts(hit_kinds)}")
    if args.json:
        with open(args.json, "w", encoding="utf-8") as out:
            json.dump(table, out, indent=1)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
