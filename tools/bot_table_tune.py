"""Tunes a level's chain speed (or a race's countdown) towards its target win rate and its
third star within reach (tools/bot_table.py --tune).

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


class Knob:
    """The figure --tune moves on a level: the chains' speed (faster is harder). On a level
    lost when its countdown ends, slower chains alone only leave more to clear in the time,
    so there the countdown moves with the speed, keeping speed x seconds as it was: the
    whole level plays slower or faster, as if its clock ran at another rate."""

    def __init__(self, data):
        t = rules.TUNE
        self.low, self.high = t["speed"]
        self.decimals = t["speed_decimals"]
        timer = data.get("timer")
        race = isinstance(timer, dict) and not timer.get("winOnTimeout") and "seconds" in timer
        self.name = "pace" if race else "speed"
        self.clock = float(data.get("speed", 0.5)) * float(timer["seconds"]) if race else None

    def get(self, data):
        return round(min(max(float(data.get("speed", 0.5)), self.low), self.high), self.decimals)

    def round(self, value):
        return round(value, self.decimals)

    def set(self, data, value):
        """A copy of `data` with the knob at `value`."""
        copy = dict(data, speed=value)
        if self.clock is not None:
            copy["timer"] = dict(data["timer"], seconds=max(1, min(3600, int(round(self.clock / value)))))
        return copy


def _measure(level, trial, label, root, exe, seeds, extra, pool, scratch):
    where = _scratch_root(root, level, trial, os.path.join(scratch, label))
    traces = os.path.join(where, "traces")
    os.makedirs(traces, exist_ok=True)
    games = [f.result() for f in [pool.submit(bp.play, exe, level, s, traces, extra, where) for s in seeds]]
    return games


def tune_level(level, root, exe, seeds, extra, pool):
    """Bisects the level's knob (Knob), then lowers the third star target if it is out of
    reach; writes the file.

    Returns a report: the figures before and after, the rounds played, and whether the
    win rate came within the tolerance."""
    t = rules.TUNE
    path = bp.level_path(root, level)
    data = levelfile.load(path)
    boss, hard = bp.level_marks(root, level)
    target = rules.target_rate(level, boss or hard)
    knob = Knob(data)
    low, high = knob.low, knob.high
    value = knob.get(data)
    tried = []
    with tempfile.TemporaryDirectory(prefix=f"tune_level{level}_") as scratch:
        for _ in range(t["rounds"]):
            games = _measure(level, knob.set(data, value), f"{knob.name}{value}", root, exe, seeds, extra, pool,
                             scratch)
            errors = [f"seed {g['seed']}: {m}" for g in games for m in g["errors"]]
            if errors:
                return {"level": level, "errors": errors, "changed": False}
            rate = sum(g["won"] for g in games) / len(games)
            tried.append((value, rate, games))
            if abs(rate - target) <= t["tolerance"] + 1e-9:
                break
            if rate > target:
                low = value
            else:
                high = value
            following = knob.round((low + high) / 2)
            if following in (v for v, _, _ in tried):
                break
            value = following
    value, rate, games = min(tried, key=lambda trial: abs(trial[1] - target))
    before = {"speed": data.get("speed"), "timer": data.get("timer"), "targetsPercent": data.get("targetsPercent")}
    targets = list(data.get("targetsPercent", t["default_targets"]))
    wins = [g for g in games if g["won"]]
    share = sum(g["stars"] >= 3 for g in wins) / len(wins) if wins else None
    lowered = None
    if share is not None and share < t["three_star_share"] - 1e-9:
        lowered = rules.third_star_target([g["score"] for g in wins], data.get("score", 0), targets)
    changed = False
    if value != data.get("speed"):
        data = knob.set(data, value)
        changed = True
    if lowered is not None:
        data["targetsPercent"] = lowered
        changed = True
    if changed:
        levelfile.save(path, data)
    return {"level": level, "errors": [], "changed": changed, "target": target, "rate": rate, "knob": knob.name,
            "reached": abs(rate - target) <= t["tolerance"] + 1e-9, "rounds": [(v, r) for v, r, _ in tried],
            "three_star_share": share, "before": before,
            "after": {"speed": data.get("speed"), "timer": data.get("timer"), "targetsPercent": data.get("targetsPercent")}}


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
        if report["knob"] == "pace":
            recipe["timer"] = report["after"]["timer"]
        if report["after"]["targetsPercent"] is not None:
            recipe["targetsPercent"] = report["after"]["targetsPercent"]
    levelfile.save(pack_path, pack)
    return missing


def describe(report):
    """One line of what --tune did to a level."""
    if report["errors"]:
        return f"level {report['level']}: not tuned, {report['errors'][0]}"
    rounds = ", ".join(f"{v}->{100 * r:.0f}%" for v, r in report["rounds"])
    before, after = report["before"], report["after"]
    parts = []
    if before["speed"] != after["speed"]:
        parts.append(f"speed {before['speed']} -> {after['speed']}")
    if before["timer"] != after["timer"]:
        parts.append(f"countdown {before['timer']['seconds']} -> {after['timer']['seconds']} s")
    if before["targetsPercent"] != after["targetsPercent"]:
        parts.append(f"targetsPercent {before['targetsPercent'] or 'default'} -> {after['targetsPercent']}")
    what = "; ".join(parts) or "unchanged"
    miss = "" if report["reached"] else " (target not reached within the rounds)"
    return (f"level {report['level']}: target {100 * report['target']:.0f}%, won {100 * report['rate']:.0f}%{miss}; "
            f"{what}  [{rounds}]")
