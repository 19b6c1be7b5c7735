"""Plays one headless bot game and sums a level's games into a table row (for tools/bot_table.py).

A game is played from a checkout's folder (`root`), so that it plays that folder's
assets/levels: the repository's, or a scratch copy the tuner writes its trials into.
"""
import collections
import json
import os
import re
import statistics
import subprocess

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The result reasons of a game the runner stopped before the level ended: stuck.
STUCK_REASONS = ("time_limit", "frames")
LOG_STAMP = re.compile(r"^(\[[^\]]*\] )+")


def level_path(root, level):
    return os.path.join(root, "assets", "levels", f"Level_{level}.json")


def pack_size(root):
    """The levels count from 1 to the first missing number."""
    n = 0
    while os.path.isfile(level_path(root, n + 1)):
        n += 1
    return n


def level_marks(root, level):
    """(boss, hard) as the level's file says; an unreadable file is neither (its games report the fault)."""
    try:
        with open(level_path(root, level), encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError):
        return False, False
    if not isinstance(data, dict):
        return False, False
    scene = data.get("scene") if isinstance(data.get("scene"), list) else []
    boss = any(isinstance(item, dict) and str(item.get("kind", "")).startswith("BossManager") for item in scene)
    return boss, data.get("hard") is True


def play(exe, level, seed, trace_dir, extra, root=REPO):
    """One headless bot game of `level` as the files under `root` have it."""
    trace = os.path.join(trace_dir, f"level{level}_seed{seed}.jsonl")
    command = [exe, "--headless", "--level", str(level), "--bot", "--seed", str(seed), "--trace", trace] + extra
    game = {"level": level, "seed": seed, "won": False, "stars": 0, "score": 0, "seconds": 0.0, "combo": 0,
            "reason": "", "drops": collections.Counter(), "hits": collections.Counter(),
            "specials": collections.Counter(), "errors": []}
    try:
        done = subprocess.run(command, capture_output=True, text=True, check=False, cwd=root)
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
        own = [line for line in said if line.startswith("chainburst:")]
        # A log line loses its time stamp, so that the same fault on each seed reads the same.
        last = LOG_STAMP.sub("", (own or said or ["nothing said"])[-1])
        game["errors"].append(f"exit status {done.returncode}: {last[:200]}")
    if not isinstance(result, dict):
        game["errors"].append("no result line")
    else:
        game["won"] = bool(result.get("won"))
        game["stars"] = int(result.get("stars", 0))
        game["score"] = int(result.get("score", 0))
        game["seconds"] = float(result.get("game_seconds", 0.0))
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


def summarise(level, games, marks=(False, False)):
    scores = [g["score"] for g in games]
    wins = [g for g in games if g["won"]]
    total = lambda key: sum((g[key] for g in games), collections.Counter())
    return {
        "level": level,
        "boss": marks[0],
        "hard": marks[1],
        "seeds": [g["seed"] for g in games],
        "wins": len(wins),
        "won_seeds": [g["seed"] for g in wins],
        "games": len(games),
        "win_rate": round(len(wins) / len(games), 4) if games else 0.0,
        "clear_median": round(statistics.median(g["seconds"] for g in wins), 1) if wins else None,
        "score_median": round(statistics.median(scores)) if scores else 0,
        "three_star_share": round(sum(g["stars"] >= 3 for g in wins) / len(wins), 4) if wins else None,
        "win_scores": sorted(g["score"] for g in wins),
        "score_mean": round(sum(scores) / len(scores)) if scores else 0,
        "score_min": min(scores, default=0),
        "score_max": max(scores, default=0),
        "combo_max": max((g["combo"] for g in games), default=0),
        "reasons": dict(collections.Counter(g["reason"] for g in games)),
        "stuck": [f"seed {g['seed']}: stopped by {g['reason']} after {g['seconds']:.0f} s"
                  for g in games if g["reason"] in STUCK_REASONS],
        "drops": dict(total("drops")),
        "hits": dict(total("hits")),
        "specials": dict(total("specials")),
        "errors": [f"seed {g['seed']}: {m}" for g in games for m in g["errors"]],
    }
