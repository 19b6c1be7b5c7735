"""The waves of a level: random waves as the recipe's counts say, and a share of listed waves
whose tokens are drawn from the recipe's seed."""
import random

TOKENS = {"hidden": "h", "black": "b", "ghost": "g", "stone": "s", "bomb": "a"}
COUNTS = {"hidden": "numHidden", "black": "numBlack", "ghost": "numGhost", "stone": "numStone"}


def make(recipe):
    rng = random.Random(recipe["seed"])
    count = recipe["waves"]
    listed = set(rng.sample(range(count), round(recipe["listed"] * count)))
    waves = []
    for i in range(count):
        delay = recipe["delay"] if i > 0 else 0
        waves.append(_listed(recipe, rng, delay) if i in listed else _random(recipe, delay))
    return waves


def _random(recipe, delay):
    low, high = recipe["balls"]
    wave = {"ballFrom": low, "ballTo": high}
    if delay:
        wave["delay"] = delay
    for kind, field in COUNTS.items():
        if recipe["awkward"][kind]:
            wave[field] = recipe["awkward"][kind]
    return wave


def _listed(recipe, rng, delay):
    """Runs of two or three of a colour, never the same colour twice running, with the awkward
    balls put between runs and ice on a share of the colour balls."""
    low, high = recipe["balls"]
    awkward = recipe["awkward"]
    odd = [TOKENS[k] for k in TOKENS for _ in range(awkward[k])]
    colour_balls = max(1, rng.randint(low, high) - len(odd))
    runs, colour = [], None
    while colour_balls > 0:
        choices = [c for c in range(1, recipe["colours"] + 1) if c != colour] or [colour]
        colour = rng.choice(choices)
        size = min(colour_balls, rng.randint(2, 3))
        runs.append([_iced(colour, awkward, rng) for _ in range(size)])
        colour_balls -= size
    for token in odd:
        runs.insert(rng.randint(1, len(runs)), [token])
    wave = {"listBalls": " ".join(t for run in runs for t in run)}
    if delay:
        wave["delay"] = delay
    return wave


def _iced(colour, awkward, rng):
    if awkward["ice"] and rng.random() < awkward["ice"]:
        return f"{colour}i{awkward['iceLayers']}"
    return str(colour)
