"""Tunes a level's chain speed towards its target win rate and its third star within reach
(tools/bot_table.py --tune).

Each trial speed is written into a scratch copy of the levels folder (the other levels
linked in), so that the game plays the trial as the level it is; only the chosen figures
are written back, with levelfile.save.
"""
import os
import tempfile

import bot_table_play as bp
import bot_table_rules as rules
import levelfile


def _scratch_root(root, level, data, into):
    """A folder whose assets/levels has `data` as level `level` and every other level of `root`."""
    levels = os.path.join(into, "assets", "levels")
    os.makedirs(levels, exist_ok=True)
    source = os.path.join(root, "assets", "levels")
    for name in os.listdir(source):
        if name != f"Level_{level}.json" and not os.path.exists(os.path.join(levels, name)):
            os.symlink(os.path.join(source, name), os.path.join(levels, name))
    levelfile.save(os.path.join(levels, f"Level_{level}.json"), data)
    return into


def _measure(level, data, speed, root, exe, seeds, extra, pool, scratch):
    trial = dict(data, speed=speed)
    where = _scratch_root(root, level, trial, os.path.join(scratch, f"speed{speed}"))
    traces = os.path.join(where, "traces")
    os.makedirs(traces, exist_ok=True)
    games = [f.result() for f in [pool.submit(bp.play, exe, level, s, traces, extra, where) for s in seeds]]
    return games


def tune_level(level, root, exe, seeds, extra, pool):
    """Bisects the speed, then lowers the third star target if it is out of reach; writes the file.

    Returns a report: the figures before and after, the rounds played, and whether the
    win rate came within the tolerance."""
    t = rules.TUNE
    path = bp.level_path(root, level)
    data = levelfile.load(path)
    boss, hard = bp.level_marks(root, level)
    target = rules.target_rate(level, boss or hard)
    low, high = t["speed"]
    speed = round(min(max(float(data.get("speed", 0.5)), low), high), t["speed_decimals"])
    tried = []
    with tempfile.TemporaryDirectory(prefix=f"tune_level{level}_") as scratch:
        for _ in range(t["rounds"]):
            games = _measure(level, data, speed, root, exe, seeds, extra, pool, scratch)
            errors = [f"seed {g['seed']}: {m}" for g in games for m in g["errors"]]
            if errors:
                return {"level": level, "errors": errors, "changed": False}
            rate = sum(g["won"] for g in games) / len(games)
            tried.append((speed, rate, games))
            if abs(rate - target) <= t["tolerance"] + 1e-9:
                break
            # A faster chain is harder: too many wins move the speed up.
            if rate > target:
                low = speed
            else:
                high = speed
            following = round((low + high) / 2, t["speed_decimals"])
            if following in (s for s, _, _ in tried):
                break
            speed = following
    speed, rate, games = min(tried, key=lambda trial: abs(trial[1] - target))
    before = {"speed": data.get("speed"), "targetsPercent": data.get("targetsPercent")}
    targets = list(data.get("targetsPercent", t["default_targets"]))
    wins = [g for g in games if g["won"]]
    share = sum(g["stars"] >= 3 for g in wins) / len(wins) if wins else None
    lowered = None
    if share is not None and share < t["three_star_share"] - 1e-9:
        lowered = rules.third_star_target([g["score"] for g in wins], data.get("score", 0), targets)
    changed = False
    if speed != data.get("speed"):
        data["speed"] = speed
        changed = True
    if lowered is not None:
        data["targetsPercent"] = lowered
        changed = True
    if changed:
        levelfile.save(path, data)
    return {"level": level, "errors": [], "changed": changed, "target": target, "rate": rate,
            "reached": abs(rate - target) <= t["tolerance"] + 1e-9, "rounds": [(s, r) for s, r, _ in tried],
            "three_star_share": share, "before": before,
            "after": {"speed": data.get("speed"), "targetsPercent": data.get("targetsPercent")}}


def update_pack(pack_path, reports):
    """Writes the tuned figures into the level pack's recipes; the levels it has no recipe for."""
    pack = levelfile.load(pack_path)
    recipes = {r.get("level"): r for r in pack.get("levels", []) if isinstance(r, dict)}
    missing = []
    for report in reports:
        if not report.get("changed"):
            continue
        recipe = recipes.get(report["level"])
        if recipe is None:
            missing.append(report["level"])
            continue
        recipe["speed"] = report["after"]["speed"]
        if report["after"]["targetsPercent"] is not None:
            recipe["targetsPercent"] = report["after"]["targetsPercent"]
    levelfile.save(pack_path, pack)
    return missing


def describe(report):
    """One line of what --tune did to a level."""
    if report["errors"]:
        return f"level {report['level']}: not tuned, {report['errors'][0]}"
    rounds = ", ".join(f"{s:.2f}->{100 * r:.0f}%" for s, r in report["rounds"])
    before, after = report["before"], report["after"]
    parts = []
    if before["speed"] != after["speed"]:
        parts.append(f"speed {before['speed']} -> {after['speed']}")
    if before["targetsPercent"] != after["targetsPercent"]:
        parts.append(f"targetsPercent {before['targetsPercent'] or 'default'} -> {after['targetsPercent']}")
    what = "; ".join(parts) or "unchanged"
    miss = "" if report["reached"] else " (target not reached within the rounds)"
    return (f"level {report['level']}: target {100 * report['target']:.0f}%, won {100 * report['rate']:.0f}%{miss}; "
            f"{what}  [{rounds}]")
