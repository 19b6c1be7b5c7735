"""The command line: one recipe to one file, or the chosen levels of a pack to a folder."""
import argparse
import json
import os
import sys

from . import generate
from .recipe import RecipeError

DEFAULT_EXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "app", "chainburst")


def _levels(text):
    chosen = set()
    for part in text.split(","):
        low, _, high = part.partition("-")
        if not low.isdigit() or (high and not high.isdigit()):
            raise argparse.ArgumentTypeError(f"{text!r} is not a list of levels like 31-200 or 31,35")
        chosen.update(range(int(low), int(high or low) + 1))
    return chosen


class InputError(Exception):
    pass


def _read_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except OSError as e:
        raise InputError(f"{path}: cannot be read: {e.strerror}")
    except ValueError as e:
        raise InputError(f"{path}: is not valid JSON: {e}")


def main(argv):
    parser = argparse.ArgumentParser(prog="levelgen", description="Makes checked level files from recipes.")
    parser.add_argument("--recipe")
    parser.add_argument("--out")
    parser.add_argument("--pack")
    parser.add_argument("--levels", type=_levels)
    parser.add_argument("--out-dir")
    parser.add_argument("--exe", default=os.environ.get("CHAINBURST_EXE", DEFAULT_EXE))
    args = parser.parse_args(argv)
    if bool(args.recipe) == bool(args.pack) or (args.recipe and not args.out) or (
            args.pack and not (args.levels and args.out_dir)):
        parser.error("give --recipe R --out FILE, or --pack P --levels A-B --out-dir DIR")
    if not os.access(args.exe, os.X_OK):
        print(f"levelgen: {args.exe}: no game to check the levels with (build it, or give --exe)", file=sys.stderr)
        return 2
    try:
        if args.recipe:
            jobs = [(_read_json(args.recipe), args.out)]
        else:
            pack = _read_json(args.pack)
            if not isinstance(pack, dict) or not isinstance(pack.get("levels"), list):
                raise InputError(f"{args.pack}: must hold {{\"levels\": [recipe, ...]}}")
            numbers = [r.get("level") if isinstance(r, dict) else None for r in pack["levels"]]
            for n in args.levels:
                if numbers.count(n) != 1:
                    raise RecipeError(n, "level", "the pack has no recipe for it" if n not in numbers
                                      else "the pack has more than one recipe for it")
            jobs = [(r, os.path.join(args.out_dir, f"Level_{n}.json"))
                    for r, n in zip(pack["levels"], numbers) if n in args.levels]
    except InputError as e:
        print(f"levelgen: {e}", file=sys.stderr)
        return 2
    except RecipeError as e:
        print(f"levelgen: {e}", file=sys.stderr)
        return 1
    status = 0
    for raw, out in jobs:
        try:
            variant = generate.write(raw, out, args.exe)
            print(f"{out}: written" + (f" (retry {variant})" if variant else ""))
        except (RecipeError, generate.Refused) as e:
            print(f"levelgen: {e}", file=sys.stderr)
            status = 1
        except OSError as e:
            print(f"levelgen: {out}: cannot be written: {e.strerror}", file=sys.stderr)
            status = 1
    return status
