"""The curve's rules and the tuning targets on made-up tables (tools/bot_table_rules.py)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools"))
import argparse  # noqa: E402
import random  # noqa: E402

import bot_table  # noqa: E402
import bot_table_rules as rules  # noqa: E402


def row(level, wins, games=20, boss=False, hard=False, clear=100.0, three=0.5):
    return {"level": level, "wins": wins, "games": games, "boss": boss, "hard": hard,
            "clear_median": clear if wins else None, "three_star_share": three if wins else None}


def falling(last, start=19, end=11):
    """Wins per level falling steadily from `start` of 20 to `end` of 20 over levels 1..last."""
    return [row(n, round(start + (end - start) * (n - 1) / max(last - 1, 1))) for n in range(1, last + 1)]


def faults_of(table, words):
    """The faults of the one rule whose text holds `words`."""
    found = [faults for rule, faults in rules.check(table) if words in rule]
    assert len(found) == 1, f"no single rule speaks of '{words}'"
    return found[0]


class CurveRules(unittest.TestCase):
    def test_a_steadily_falling_curve_breaks_no_rule(self):
        table = falling(60)
        table[0] = row(1, 20)
        broken = [(rule, faults) for rule, faults in rules.check(table) if faults]
        self.assertEqual(broken, [])

    def test_a_rising_stretch_is_flagged_as_one_stretch(self):
        table = falling(60)
        for n in range(40, 46):
            table[n - 1] = row(n, 20 if n <= 30 else 19)
        faults = faults_of(table, "rolling mean never rises")
        self.assertEqual(len(faults), 1, faults)
        self.assertRegex(faults[0], r"^levels 4\d-\d\d: the rolling mean rises")

    def test_the_rolling_mean_covers_the_ten_levels_up_to_each(self):
        table = [row(n, 20 if n <= 5 else 10) for n in range(1, 13)]
        means = rules.rolling_means(table)
        self.assertEqual(sorted(means), [10, 11, 12])
        self.assertAlmostEqual(means[10], 0.75)
        self.assertAlmostEqual(means[12], 0.65)

    def test_the_end_of_the_curve_is_judged_only_when_the_pack_reaches_it(self):
        high = [row(n, 19) for n in range(1, 201)]
        self.assertEqual(len(faults_of(high, "191-200 lies between")), 10)
        self.assertEqual(faults_of(high[:190], "191-200 lies between"), [])

    def test_a_too_low_ordinary_level_is_flagged_and_a_boss_or_hard_one_is_not(self):
        cases = [({}, ["level 30"]), ({"boss": True}, []), ({"hard": True}, [])]
        for marks, expected in cases:
            with self.subTest(marks=marks):
                table = falling(60)
                table[29] = row(30, 6, **marks)
                faults = faults_of(table, "below its neighbours")
                self.assertEqual([f.split(":")[0] for f in faults], expected)

    def test_a_dip_at_the_end_compares_with_the_clipped_neighbours(self):
        table = [row(n, 16) for n in range(1, 13)]
        table[-1] = row(12, 10)
        self.assertEqual([f.split(":")[0] for f in faults_of(table, "below its neighbours")], ["level 12"])

    def test_win_rate_limits(self):
        cases = [  # level, wins, the rule, flagged
            (5, 17, "levels 1-10 won at least", True),
            (5, 18, "levels 1-10 won at least", False),
            (40, 2, "no level below", True),
            (40, 3, "no level below", False),
            (40, 20, "won every game", True),
            (30, 20, "won every game", False),
        ]
        for level, wins, words, flagged in cases:
            with self.subTest(level=level, wins=wins):
                table = falling(60)
                table[level - 1] = row(level, wins, boss=True)
                self.assertEqual(bool(faults_of(table, words)), flagged)

    def test_time_to_clear_and_three_stars(self):
        cases = [  # the row's changes, the rule, flagged
            ({"clear": 44.0}, "median time to clear", True),
            ({"clear": 300.0}, "median time to clear", True),
            ({"clear": 300.0, "boss": True}, "median time to clear", False),
            ({"clear": 361.0, "boss": True}, "median time to clear", True),
            ({"three": 0.30}, "three stars on", True),
            ({"three": 0.34}, "three stars on", False),
        ]
        for changes, words, flagged in cases:
            with self.subTest(changes=changes):
                table = falling(60)
                table[20] = row(21, table[20]["wins"], **changes)
                self.assertEqual(bool(faults_of(table, words)), flagged)


class Targets(unittest.TestCase):
    def test_the_target_formula(self):
        cases = [(1, False, 0.95), (10, False, 0.95), (10, True, 0.95), (11, False, 0.86), (30, True, 0.86 - 0.36 * 19 / 189), (31, True, 0.86 - 0.36 * 20 / 189 - 0.10),
                 (200, False, 0.50), (200, True, 0.40), (250, False, 0.50)]
        for level, special, expected in cases:
            with self.subTest(level=level, special=special):
                self.assertAlmostEqual(rules.target_rate(level, special), expected, places=4)
        self.assertAlmostEqual(rules.target_rate(105, False), 0.86 - 0.36 * 94 / 189, places=4)
        rates = [rules.target_rate(n, False) for n in range(11, 201)]
        self.assertEqual(rates, sorted(rates, reverse=True))

    def test_the_third_star_comes_within_reach_of_a_third_of_the_wins(self):
        cases = [  # win scores, level score, targets, new targets
            ([700, 720, 800, 810, 830, 850], 1000, [0.3, 0.6, 0.9], [0.3, 0.6, 0.8]),
            ([500, 610, 640], 1000, [0.3, 0.6, 0.9], [0.3, 0.6, 0.65]),   # kept above the second
            ([950, 960], 1000, [0.3, 0.6, 0.9], None),                    # already in reach
            ([800], 1000, [0.3, 0.9], None),                              # no third star
            ([], 1000, [0.3, 0.6, 0.9], None),
        ]
        for scores, score, targets, expected in cases:
            with self.subTest(scores=scores, targets=targets):
                self.assertEqual(rules.third_star_target(scores, score, targets), expected)


class LevelRanges(unittest.TestCase):
    def test_ranges_read_and_bad_ones_are_refused(self):
        self.assertEqual(bot_table.parse_range("1-3, 7,5-5"), [1, 2, 3, 5, 7])
        for bad in ["", ",", "3-1", "a", "1-x", "0-4", "-2", "1--3"]:
            with self.subTest(text=bad), self.assertRaises(argparse.ArgumentTypeError):
                bot_table.parse_range(bad)

    def test_mangled_ranges_either_read_as_whole_numbers_or_are_refused(self):
        random.seed(7)
        for _ in range(500):
            text = "".join(random.choice("0123456789-, x") for _ in range(random.randint(0, 8)))
            try:
                values = bot_table.parse_range(text)
            except argparse.ArgumentTypeError:
                continue
            self.assertTrue(values and all(isinstance(v, int) and v >= 1 for v in values), text)
            self.assertEqual(values, sorted(set(values)), text)


if __name__ == "__main__":
    unittest.main()
