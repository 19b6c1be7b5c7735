"""The difficulty curve the level pack must meet, measured by the bot, and the win rate each
level is tuned towards. Every figure is in the tables at the top; the checks below only
read them, so a rule changes here and nowhere else.

A table is a list of rows, one per level in rising order, each a dict with at least
`level`, `games`, `wins`, `boss`, `hard`, `clear_median` (game seconds, None without wins)
and `three_star_share` (None without wins).
"""
import math

# Win rates are fractions of the games played (0.9 = 18 of 20).
CURVE = {
    "seeds": 20,               # the curve is judged over seeds 1..seeds
    "early_levels": 10,        # levels 1..early_levels ...
    "early_min_rate": 0.90,    # ... each won at least this often
    "window": 10,              # the rolling mean covers levels n-window+1..n
    "max_rise": 0.08,          # the rolling mean never climbs more than this above its lowest so far
    "final_levels": (191, 200),  # where the rolling mean must have come down to ...
    "final_mean": (0.40, 0.60),  # ... this band (checked once the pack reaches the last of them)
    "min_rate": 0.15,          # no level below this
    "perfect_after": 30,       # no level after this one won every game
    "neighbours": 5,           # an ordinary level is compared with levels n-5..n+5, itself left out
    "max_dip": 0.25,           # and may lie at most this far below their mean
    "clear_seconds": (45, 240),       # the median time to clear of the wins
    "boss_clear_seconds": (45, 360),  # the same for a boss level
    "min_three_star_share": 1 / 3,    # of the wins, at least this share with three stars
}

# The win rate --tune aims at: flat over the first levels, then a straight line down.
TARGET = {
    "early_levels": 10,
    "early_rate": 0.95,
    "line_from": (11, 0.86),
    "line_to": (200, 0.50),       # levels past its end keep its last rate
    "boss_or_hard_less": 0.10,
    "special_from": 31,           # the first bosses are lessons: tuned as their neighbours
}

# How --tune searches.
TUNE = {
    "speed": (0.2, 1.0),       # the chains' speed is bisected within this range ...
    "speed_decimals": 2,       # ... in steps of this many decimals
    "tolerance": 0.08,         # until the win rate is this close to the target
    "rounds": 6,               # or this many rounds were played
    "star_step": 0.05,         # a lowered third-star target is rounded down to this
    "three_star_share": 1 / 3,  # the share of wins the third star is brought within reach of
    "default_targets": [0.3, 0.6, 0.9],
}


def target_rate(level, special):
    """The win rate level `level` is tuned towards; `special` for a boss or hard level."""
    t = TARGET
    if level <= t["early_levels"]:
        rate = t["early_rate"]
    else:
        (a, ra), (b, rb) = t["line_from"], t["line_to"]
        rate = ra + (rb - ra) * (min(level, b) - a) / (b - a)
    if special and level >= t["special_from"]:
        rate -= t["boss_or_hard_less"]
    return round(rate, 4)


def rate(row):
    return row["wins"] / row["games"] if row["games"] else 0.0


def rolling_means(table, window=None):
    """Level -> the mean win rate of levels n-window+1..n, for the levels where all of them are in the table."""
    window = window or CURVE["window"]
    rates = {row["level"]: rate(row) for row in table}
    means = {}
    for level in rates:
        span = range(level - window + 1, level + 1)
        if all(n in rates for n in span):
            means[level] = sum(rates[n] for n in span) / window
    return means


def _stretches(levels):
    """[3, 4, 5, 9] -> [(3, 5), (9, 9)]."""
    runs = []
    for n in sorted(levels):
        if runs and n == runs[-1][1] + 1:
            runs[-1][1] = n
        else:
            runs.append([n, n])
    return [tuple(r) for r in runs]


def _name(first, last):
    return f"level {first}" if first == last else f"levels {first}-{last}"


def _pct(x):
    return f"{100 * x:.0f} %"


def _points(x):
    return f"{100 * x:.0f} points"


def check(table):
    """The rules, in order: a list of (rule, faults), each fault one line naming its level or stretch."""
    c = CURVE
    by_level = {row["level"]: row for row in table}
    results = []

    faults = [f"level {r['level']}: won {r['wins']} of {r['games']}, needs {_pct(c['early_min_rate'])}"
              for r in table if r["level"] <= c["early_levels"] and rate(r) < c["early_min_rate"]]
    results.append((f"levels 1-{c['early_levels']} won at least {_pct(c['early_min_rate'])} of their games", faults))

    means = rolling_means(table)
    risen, lowest = {}, None
    for level in sorted(means):
        lowest = means[level] if lowest is None else min(lowest, means[level])
        if means[level] - lowest > c["max_rise"] + 1e-9:
            risen[level] = (means[level], lowest)
    faults = [f"{_name(a, b)}: the rolling mean rises to {_pct(max(risen[n][0] for n in range(a, b + 1)))}, "
              f"its lowest before was {_pct(risen[a][1])}" for a, b in _stretches(risen)]
    results.append((f"the {c['window']}-level rolling mean never rises more than {_points(c['max_rise'])} "
                    "above its lowest so far", faults))

    first, last = c["final_levels"]
    low, high = c["final_mean"]
    faults = []
    if last in by_level:
        faults = [f"level {n}: the rolling mean is {_pct(means[n])}" for n in range(first, last + 1)
                  if n in means and not low - 1e-9 <= means[n] <= high + 1e-9]
    results.append((f"the rolling mean at levels {first}-{last} lies between {_pct(low)} and {_pct(high)}"
                    + ("" if last in by_level else f" (not checked: the pack ends before level {last})"), faults))

    faults = [f"level {r['level']}: won {r['wins']} of {r['games']}" for r in table if rate(r) < c["min_rate"] - 1e-9]
    results.append((f"no level below {_pct(c['min_rate'])}", faults))

    faults = [f"level {r['level']}: won all {r['games']} games" for r in table
              if r["level"] > c["perfect_after"] and r["games"] and r["wins"] == r["games"]]
    results.append((f"no level after {c['perfect_after']} won every game", faults))

    faults = []
    for r in table:
        if r["boss"] or r["hard"]:
            continue
        near = [rate(by_level[n]) for n in range(r["level"] - c["neighbours"], r["level"] + c["neighbours"] + 1)
                if n != r["level"] and n in by_level]
        if near and sum(near) / len(near) - rate(r) > c["max_dip"] + 1e-9:
            faults.append(f"level {r['level']}: {_pct(rate(r))}, its neighbours {_pct(sum(near) / len(near))}")
    results.append((f"no ordinary level more than {_points(c['max_dip'])} below its neighbours "
                    f"(levels n-{c['neighbours']}..n+{c['neighbours']})", faults))

    faults = []
    for r in table:
        low, high = c["boss_clear_seconds"] if r["boss"] else c["clear_seconds"]
        if r["clear_median"] is not None and not low <= r["clear_median"] <= high:
            faults.append(f"level {r['level']}: cleared in {r['clear_median']:.0f} s, wants {low}-{high} s")
    results.append((f"median time to clear {c['clear_seconds'][0]}-{c['clear_seconds'][1]} s "
                    f"(boss levels up to {c['boss_clear_seconds'][1]} s)", faults))

    faults = [f"level {r['level']}: {_pct(r['three_star_share'])} of the wins with three stars"
              for r in table if r["three_star_share"] is not None
              and r["three_star_share"] < c["min_three_star_share"] - 1e-9]
    results.append((f"three stars on at least {_pct(c['min_three_star_share'])} of the wins", faults))
    return results


def third_star_target(win_scores, level_score, targets):
    """The lowered star targets that bring three stars to a third of the wins, or None to keep them.

    The third target becomes the fraction of `level_score` that the best third of the wins
    reach, rounded down to the step and kept above the second target."""
    t = TUNE
    if len(targets) < 3 or not win_scores or level_score <= 0:
        return None
    reach = sorted(win_scores, reverse=True)[math.ceil(len(win_scores) * t["three_star_share"]) - 1]
    step = t["star_step"]
    lowered = math.floor(round(reach / level_score / step, 6)) * step
    lowered = round(max(lowered, targets[1] + step), 2)
    if lowered >= targets[2]:
        return None
    return [targets[0], targets[1], lowered]
