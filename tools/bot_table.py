#!/usr/bin/env python3
"""Plays levels headless with the built-in bot over a range of seeds and prints a table.

Per level: wins out of the seeds played and the win rate, the median time to clear of the
wins (game seconds), the median score of all games, the share of the wins with three
stars, mean/min/max score, the highest combo step, items dropped and items hit by kind,
special shots by kind, stuck games (stopped by the runner's time or frame limit before the
level ended), errors (a run that exits non-zero, prints no result, or traces a
level_error), and whether the level is a boss or a hard one.

    tools/bot_table.py --levels 1-10 --seeds 1-10 -j 6
    tools/bot_table.py --levels 6,8-10 --exe build/app/chainburst --json table.json
    tools/bot_table.py --curve -j 14          the difficulty curve and its rules; exit 1 when one breaks
    tools/bot_table.py --curve --doc -j 14    ... and docs/difficulty.md with its picture (needs matplotlib)
    tools/bot_table.py --tune 31-40 -j 14     move speed (and a race's countdown) and third star towards each level's target
    tools/bot_table.py --check --levels 1-25  CI: every level won in seeds 1-20, no errors, none stuck

The rules and the targets are tables at the top of tools/bot_table_rules.py. --root plays
(and --tune writes) another checkout's assets/levels, such as a scratch copy.
"""
import argparse
import collections
import concurrent.futures
import json
import os
import sys
import tempfile

import bot_table_play as bp
import bot_table_rules as rules
import bot_table_tune as tuner

# A --check shard whose levels are all past the pack's end: ctest reports it skipped.
SKIPPED = 77
CHECK_FIRST_SEEDS = range(1, 4)
CHECK_LAST_SEED = 20


def parse_range(text):
    """'1-10', '3', '1,4,7-9' -> sorted list of whole numbers."""
    values = set()
    for part in text.split(","):
        part = part.strip()
        if not part:
            continue
        if "-" in part:
            low, high = part.split("-", 1)
            try:
                low, high = int(low), int(high)
            except ValueError:
                raise argparse.ArgumentTypeError(f"'{part}' is not a range of whole numbers")
            if high < low:
                raise argparse.ArgumentTypeError(f"range {part} runs backwards")
            values.update(range(low, high + 1))
        else:
            try:
                values.add(int(part))
            except ValueError:
                raise argparse.ArgumentTypeError(f"'{part}' is not a whole number")
    if not values:
        raise argparse.ArgumentTypeError(f"'{text}' names no numbers")
    if min(values) < 1:
        raise argparse.ArgumentTypeError("levels and seeds count from 1")
    return sorted(values)


def counts(counter):
    return " ".join(f"{k.removeprefix('Item')}:{v}" for k, v in sorted(counter.items())) or "-"


def play_all(args, pairs):
    """Plays (level, seed) pairs at once, -j at a time; the games in the order given."""
    with tempfile.TemporaryDirectory(prefix="bot_table_") as scratch:
        trace_dir = os.path.abspath(args.traces) if args.traces else scratch
        os.makedirs(trace_dir, exist_ok=True)
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = [pool.submit(bp.play, args.exe, level, seed, trace_dir, args.extra, args.root)
                       for level, seed in pairs]
            return [f.result() for f in futures]


def build_table(args, games):
    table = []
    for level in args.levels:
        mine = sorted((g for g in games if g["level"] == level), key=lambda g: g["seed"])
        table.append(bp.summarise(level, mine, bp.level_marks(args.root, level)))
        if args.games:
            for g in mine:
                print(f"  level {level} seed {g['seed']}: {'won ' if g['won'] else 'lost'} score {g['score']} "
                      f"stars {g['stars']} {g['seconds']:.0f}s combo {g['combo']} {g['reason']} hits {counts(g['hits'])}")
    return table


def print_table(table, means=None):
    """The table; `means` adds the rolling mean column."""
    roll = f" {'roll':>4}" if means is not None else ""
    print(f"{'level':>5} {'mark':>4} {'wins':>6} {'rate':>4}{roll} {'clear':>5} {'median':>7} {'3star':>5} "
          f"{'mean':>7} {'min':>7} {'max':>7} {'combo':>5}  drops / hits / specials / stuck / errors")
    indent = " " * (75 + len(roll))
    hit_kinds = collections.Counter()
    for row in table:
        hit_kinds.update(row["hits"])
        mark = ("B" if row["boss"] else "") + ("H" if row["hard"] else "")
        rolled = ""
        if means is not None:
            rolled = f" {100 * means[row['level']]:>3.0f}%" if row["level"] in means else f" {'-':>4}"
        clear = f"{row['clear_median']:>4.0f}s" if row["clear_median"] is not None else f"{'-':>5}"
        stars = f"{100 * row['three_star_share']:>4.0f}%" if row["three_star_share"] is not None else f"{'-':>5}"
        print(f"{row['level']:>5} {mark:>4} {row['wins']:>3}/{row['games']:<2} {100 * row['win_rate']:>3.0f}%{rolled} "
              f"{clear} {row['score_median']:>7} {stars} {row['score_mean']:>7} {row['score_min']:>7} "
              f"{row['score_max']:>7} {row['combo_max']:>5}  drops {counts(row['drops'])}")
        print(f"{indent}hits {counts(row['hits'])}")
        print(f"{indent}specials {counts(row['specials'])}")
        for message in row["stuck"]:
            print(f"{indent}STUCK {message}")
        for message in row["errors"]:
            print(f"{indent}ERROR {message}")
    print(f"items that took effect: {counts(hit_kinds)}")
    print("mark: B boss level, H hard level; clear: median game seconds of the wins; median: median score; "
          "3star: share of the wins with three stars" + ("; roll: rolling mean of the win rate" if means else ""))


def print_verdicts(verdicts):
    for rule, faults in verdicts:
        print(f"{'FAIL' if faults else 'pass'}  {rule}")
        for fault in faults:
            print(f"        {fault}")


def run_curve(args):
    games = play_all(args, [(level, seed) for level in args.levels for seed in args.seeds])
    table = build_table(args, games)
    means = rules.rolling_means(table)
    print_table(table, means)
    verdicts = rules.check(table)
    faults = [(rule, f) for rule, f in verdicts if f]
    trouble = [(r["level"], m) for r in table for m in r["stuck"] + r["errors"]]
    verdicts.append(("no errors and no stuck games", [f"level {level}: {m}" for level, m in trouble]))
    print()
    print_verdicts(verdicts)
    if args.doc:
        import bot_table_doc as doc
        docs = os.path.join(args.root, "docs")
        picture = os.path.join(docs, "difficulty.png")
        doc.write_picture(picture, table, means)
        doc.write_markdown(os.path.join(docs, "difficulty.md"), table, means, verdicts, args.seeds, picture)
        print(f"wrote {os.path.join(docs, 'difficulty.md')} and {picture}")
    if args.json:
        with open(args.json, "w", encoding="utf-8") as out:
            json.dump(table, out, indent=1)
    return 1 if faults or trouble else 0


def run_check(args):
    """Every level won at least once in seeds 1-20 (most on one of the first three), none stuck, no errors."""
    first = [s for s in CHECK_FIRST_SEEDS]
    games = play_all(args, [(level, seed) for level in args.levels for seed in first])
    for seed in range(first[-1] + 1, CHECK_LAST_SEED + 1):
        # A level already at fault needs no more seeds to say so.
        unwon = [level for level in args.levels
                 if not any(g["won"] or g["errors"] or g["reason"] in bp.STUCK_REASONS
                            for g in games if g["level"] == level)]
        if not unwon:
            break
        games += play_all(args, [(level, seed) for level in unwon])
    faults = []
    for level in args.levels:
        mine = sorted((g for g in games if g["level"] == level), key=lambda g: g["seed"])
        row = bp.summarise(level, mine)
        said = collections.defaultdict(list)
        for g in mine:
            for message in g["errors"]:
                said[f"error, {message}"].append(g["seed"])
            if g["reason"] in bp.STUCK_REASONS:
                said[f"stuck, stopped by {g['reason']} after {g['seconds']:.0f} game seconds"].append(g["seed"])
        faults += [f"level {level}: {what} (seed {', '.join(map(str, seeds))})" for what, seeds in said.items()]
        if said:
            continue
        if not row["wins"]:
            faults.append(f"level {level}: never won in seeds 1-{CHECK_LAST_SEED}")
        else:
            print(f"level {level}: won on seed {row['won_seeds'][0]} ({len(mine)} games)")
    for fault in faults:
        print(f"FAULT {fault}")
    print(f"{len(args.levels)} levels checked, {len(games)} games, {len(faults)} fault(s)")
    return 1 if faults else 0


def run_tune(args):
    pack = args.pack and os.path.abspath(args.pack)
    if pack and not os.path.isfile(pack):
        print(f"bot_table: --pack: no file {pack}", file=sys.stderr)
        return 2
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as games, \
            concurrent.futures.ThreadPoolExecutor(max_workers=min(len(args.tune), args.jobs)) as levels:
        futures = [levels.submit(tuner.tune_level, level, args.root, args.exe, args.seeds, args.extra, games)
                   for level in args.tune]
        reports = [f.result() for f in futures]
    for report in reports:
        print(tuner.describe(report))
    if pack:
        missing = tuner.update_pack(pack, reports)
        print(f"updated {pack}" + (f"; it has no recipe for level(s) {missing}" if missing else ""))
    return 1 if any(r["errors"] for r in reports) else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", type=parse_range, help="e.g. 1-10 or 6,8-10 (default: the whole pack)")
    parser.add_argument("--seeds", type=parse_range, default=parse_range(f"1-{rules.CURVE['seeds']}"),
                        help=f"e.g. 1-10 (default 1-{rules.CURVE['seeds']})")
    parser.add_argument("-j", "--jobs", type=int, default=4, help="games played at once (default 4)")
    parser.add_argument("--exe", default=os.path.join(bp.REPO, "build", "app", "chainburst"),
                        help="the game executable (default build/app/chainburst)")
    parser.add_argument("--root", default=bp.REPO,
                        help="the folder whose assets/levels are played, and docs/ written (default this checkout)")
    parser.add_argument("--traces", help="keep the traces in this folder (default: a throwaway one)")
    parser.add_argument("--json", help="also write the table as JSON to this file")
    parser.add_argument("--games", action="store_true", help="also print one line per game")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--curve", action="store_true", help="check the difficulty curve's rules; exit 1 when one breaks")
    mode.add_argument("--tune", type=parse_range, metavar="LEVELS", help="tune these levels' speed (a race's countdown with it) and third star")
    mode.add_argument("--check", action="store_true", help="CI: every level won, no errors, no stuck games")
    parser.add_argument("--doc", action="store_true", help="with --curve: write docs/difficulty.md and .png")
    parser.add_argument("--pack", help="with --tune: also write the tuned figures into this level pack's recipes")
    parser.add_argument("extra", nargs="*", help="more arguments for the game, after --")
    args = parser.parse_args()
    if args.jobs < 1:
        parser.error("-j must be at least 1")
    if args.doc and not args.curve:
        parser.error("--doc goes with --curve")
    if args.doc:
        try:
            import matplotlib  # noqa: F401
        except ImportError:
            parser.error("--doc draws its picture with matplotlib: apt-get install python3-matplotlib, "
                         "and run the tool with that Python (/usr/bin/python3)")
    if args.pack and not args.tune:
        parser.error("--pack goes with --tune")
    args.exe = os.path.abspath(args.exe)
    args.root = os.path.abspath(args.root)
    if not os.access(args.exe, os.X_OK):
        parser.error(f"{args.exe} is not an executable; build the game or give --exe")
    size = bp.pack_size(args.root)
    asked = args.tune or args.levels or list(range(1, size + 1))
    present = [n for n in asked if n <= size]
    if args.check and not present:
        print(f"skipped: levels {asked[0]}-{asked[-1]} do not exist yet (the pack ends at level {size})")
        return SKIPPED
    if len(present) < len(asked):
        past = [n for n in asked if n > size]
        note = f"levels {past[0]}-{past[-1]} do not exist yet (the pack ends at level {size})"
        if not args.check:
            parser.error(note)
        print(f"note: {note}; checking the rest")
    if not present:
        parser.error(f"no levels in {os.path.join(args.root, 'assets', 'levels')}")
    if args.tune:
        args.tune = present
        return run_tune(args)
    args.levels = present
    if args.check:
        return run_check(args)
    if args.curve:
        return run_curve(args)

    table = build_table(args, play_all(args, [(level, seed) for level in args.levels for seed in args.seeds]))
    print_table(table)
    if args.json:
        with open(args.json, "w", encoding="utf-8") as out:
            json.dump(table, out, indent=1)
    return 1 if any(row["errors"] or row["stuck"] for row in table) else 0


if __name__ == "__main__":
    sys.exit(main())
