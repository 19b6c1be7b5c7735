"""The level generator: its shapes pass the game's level check, what it refuses, and that a
recipe and seed always give the same bytes."""
import copy
import json
import math
import os
import random
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.environ.get("LEVELGEN_TOOLS", os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools"))
sys.path.insert(0, TOOLS)
from levelgen import generate, recipe, scene, shapes, smooth  # noqa: E402

EXE = os.environ.get("CHAINBURST_EXE", "")
HERE = os.path.dirname(os.path.abspath(__file__))


def TURNING_AND_SLIDING(family):
    if family in shapes.NO_SLIDE:
        return (shapes.FAMILIES[family][2],)
    return shapes.FAMILIES[family][2], "slide"


def has_check():
    if not os.access(EXE, os.X_OK):
        return False
    run = subprocess.run([EXE, "--check-level"], capture_output=True, text=True)
    return "not expected" not in run.stderr + run.stdout


needs_check = unittest.skipUnless(has_check(), "the game built here has no --check-level yet")


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def base(family, **more):
    r = {"level": 50, "seed": 3, "shape": {"family": family}, "awkward": {"hidden": 1, "bomb": 1, "ice": 0.3}}
    r.update(more)
    return r


class Folder(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def out(self, name="Level_50.json"):
        return os.path.join(self.dir.name, name)


class ShapesTest(Folder):
    @needs_check
    def test_every_family_passes_the_check_at_its_first_try_for_both_cannon_kinds_and_both_sides(self):
        files = []
        for family in shapes.FAMILIES:
            for cannon in TURNING_AND_SLIDING(family):
                for entry in ("left", "right"):
                    for seed in (1, 2):
                        r = recipe.read(base(family, seed=seed, cannon=cannon, shape={"family": family, "entry": entry}))
                        files.append(self.out(f"{family}-{cannon}-{entry}-{seed}.json"))
                        generate.levelfile.save(files[-1], generate.level_dict(r, 0))
        run = subprocess.run([EXE, "--check-level"] + files, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout)
        self.assertEqual(run.stdout.splitlines(), [f"{f}: ok" for f in files])

    @needs_check
    def test_every_family_passes_the_level_check_over_seeds_and_both_cannon_kinds(self):
        files = []
        for family in shapes.FAMILIES:
            for cannon in TURNING_AND_SLIDING(family):
                for seed in (1, 2, 3):
                    files.append(self.out(f"{family}-{cannon}-{seed}.json"))
                    generate.write(base(family, seed=seed, cannon=cannon), files[-1], EXE)
        run = subprocess.run([EXE, "--check-level"] + files, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout)
        self.assertEqual(run.stdout.splitlines(), [f"{f}: ok" for f in files])

    @needs_check
    def test_a_spiral_too_tight_for_the_spacing_is_refused_with_the_checks_message(self):
        tight = base("spiral_in", shape={"family": "spiral_in", "gap": 0.5})
        with self.assertRaises(generate.Refused) as caught:
            generate.write(tight, self.out(), EXE)
        self.assertIn(f"{self.out()}: path 0 runs within", str(caught.exception))
        self.assertIn("stretches of chain need 0.52 between them", str(caught.exception))
        self.assertFalse(os.path.exists(self.out()))

    @needs_check
    def test_a_box_that_puts_the_path_outside_the_field_is_refused_and_an_old_file_kept(self):
        with open(self.out(), "w") as f:
            f.write("hand-made\n")
        wide = base("serpentine", shape={"family": "serpentine", "box": [-2.6, -1.0, 2.6, 2.3]})
        with self.assertRaises(generate.Refused):
            generate.write(wide, self.out(), EXE)
        with open(self.out()) as f:
            self.assertEqual(f.read(), "hand-made\n")
        self.assertEqual(os.listdir(self.dir.name), ["Level_50.json"])


class SceneTest(unittest.TestCase):
    def level(self, objects):
        return generate.level_dict(recipe.read(base("loop_round_cannon", scene=objects)), 0)

    def test_a_named_scene_is_the_set_of_that_name(self):
        level = generate.level_dict(recipe.read(base("serpentine", scene="obstacles_easy", reserveTop=True,
                                                     cannon="bottom")), 0)
        with open(os.path.join(scene.SCENES_DIR, "obstacles_easy.json")) as f:
            self.assertEqual(level["scene"], json.load(f))

    def test_boss_lives_are_set_on_the_scenes_bosses_and_refused_without_a_boss(self):
        top = dict(reserveTop=True, cannon="bottom")
        objects = [{"kind": "BossManager", "id": "slime", "position": [0, 2.2], "lives": 5},
                   {"kind": "HealthBoss", "position": [0, 2.52]}]
        level = generate.level_dict(recipe.read(base("serpentine", scene=objects, bossLives=11, **top)), 0)
        self.assertEqual([o.get("lives") for o in level["scene"]], [11, None])
        self.assertEqual(objects[0]["lives"], 5)
        with self.assertRaisesRegex(recipe.RecipeError, "level 50: bossLives: the scene has no boss"):
            generate.level_dict(recipe.read(base("serpentine", scene="obstacles_easy", bossLives=3, **top)), 0)
        for bad in (0, 2.5, "9"):
            with self.assertRaisesRegex(recipe.RecipeError, "level 50: bossLives"):
                recipe.read(base("serpentine", scene=objects, bossLives=bad, **top))
        with self.assertRaisesRegex(recipe.RecipeError, "level 50: bossLives: needs a scene"):
            recipe.read(base("serpentine", bossLives=4))

    def test_path_points_land_on_the_shown_path_and_chain_touched_kinds_may_stand_there(self):
        level = self.level([
            {"kind": "QuaySung", "id": "gun", "position": [0, -1.3], "bullet": "Ball1", "touchX": 0, "touchY": -2.6,
             "speed": 4},
            {"kind": "VaChamBong", "sung": "gun", "position": "path:0.5", "radius": 0.4}])
        shown = smooth.shown_part(smooth.smooth(level["paths"][0]))
        touch = level["scene"][1]["position"]
        self.assertLess(smooth.distance_to(shown, touch), 0.01)
        self.assertTrue(all(smooth.on_screen(p) for p in shown))
        self.assertEqual(touch, [round(v, 3) for v in smooth.point_along(shown, 0.5)])

    def test_an_object_on_the_path_is_refused_with_its_place_and_field(self):
        for obj in ({"kind": "Obstacle", "template": "Balloon", "position": "path:0.3"},
                    {"kind": "MovingEme", "look": "Balloon2", "pos1": [0, 0.5], "pos2": [0, 2.36]},
                    {"kind": "Delete", "look": "Block", "position": [1.45, 0.0]}):
            with self.subTest(kind=obj["kind"]):
                with self.assertRaisesRegex(scene.SceneClash, r"level 50: scene\[1\]\.(position|pos2): .* from path 1"):
                    self.level([{"kind": "MoveOnCircle", "look": "Balloon4", "position": [0, -1.2]}, obj])

    def test_objects_clear_of_the_path_and_a_delete_put_on_it_pass(self):
        objects = [{"kind": "MoveOnCircle", "look": "Balloon4", "position": [0, -1.2], "radius": 0.3},
                   {"kind": "Delete", "look": "Block", "position": "path2:0.1"}]
        with self.assertRaisesRegex(scene.SceneError, "path 2 on a one-path level"):
            self.level(objects)
        with self.assertRaisesRegex(generate.Refused, "^level 50: scene: no scene 'nowhere'"):
            generate.write(base("loop_round_cannon", scene="nowhere"), "/nonexistent/Level_50.json", EXE)
        objects[1]["position"] = "path:0.1"
        self.assertEqual(self.level(objects)["scene"][0]["position"], [0, -1.2])


class RecipeTest(Folder):
    def test_a_bad_recipe_names_its_level_and_field(self):
        cases = [({"shape": {"family": "helix"}}, "level 50: shape.family: 'helix' is not a family"),
                 ({"speed": 9}, "level 50: speed: is 9; it must lie from 0.05 to 5"),
                 ({"balls": [12, 4]}, "level 50: balls[1]: is 4"),
                 ({"awkward": {"bomb": 1}, "listed": 0}, "level 50: awkward.bomb: time bombs come only in listed"),
                 ({"awkward": {"fire": 1}}, "level 50: awkward.fire: is not an awkward kind"),
                 ({"cannon": "centre"}, "level 50: cannon: a serpentine has no room round the middle"),
                 ({"shape": {"family": "twin_split"}, "cannon": "slide"}, "level 50: cannon: a twin_split's two holes"),
                 ({"colour": 4}, "level 50: colour: is not a recipe field"),
                 ({"shape": {"family": "columns", "spin": 1}}, "level 50: shape.spin: is not a parameter of columns"),
                 ({"shape": {"family": "columns", "entry": "top"}}, "level 50: shape.entry: a chain coming down from the top"),
                 ({"seed": None}, "level 50: seed:")]
        for change, message in cases:
            with self.subTest(change=change):
                r = {"level": 50, "seed": 1, "shape": {"family": "serpentine"}}
                r.update(change)
                if r["seed"] is None:
                    del r["seed"]
                with self.assertRaises(recipe.RecipeError) as caught:
                    recipe.read(r)
                self.assertIn(message, str(caught.exception))

    def test_mutated_recipes_give_a_level_or_one_clear_message(self):
        rng = random.Random(5)
        values = [None, True, -1, 0, 0.5, 7, 1e9, "x", [], [1], [1, 2, 3], {}, {"family": "zigzag"}]
        fields = sorted(recipe.FIELDS) + ["shape.rows", "shape.gap", "awkward.ice", "awkward.hidden"]
        for _ in range(300):
            r = base("zigzag", shape={"family": "zigzag"})
            for _ in range(rng.randint(1, 3)):
                field = rng.choice(fields)
                holder, key = (r.get(field.split(".")[0]), field.split(".")[1]) if "." in field else (r, field)
                if isinstance(holder, dict):
                    holder[key] = copy.deepcopy(rng.choice(values))
            try:
                level = generate.level_dict(recipe.read(r), 0)
            except (recipe.RecipeError, generate.Refused, scene.SceneError) as e:
                self.assertRegex(str(e), r"^level .+: ")
                continue
            self.assertTrue(level["paths"] and level["attacks"])

    def test_waves_follow_the_recipe(self):
        r = recipe.read(base("serpentine", waves=4, listed=0.5, balls=[10, 12], delay=15, colours=3,
                             awkward={"hidden": 2, "stone": 1, "bomb": 1, "ice": 1, "iceLayers": 3}))
        attacks = generate.level_dict(r, 0)["attacks"]
        self.assertNotIn("delay", attacks[0])
        self.assertTrue(all(w["delay"] == 15 for w in attacks[1:]))
        listed = [w["listBalls"].split(" ") for w in attacks if "listBalls" in w]
        randoms = [w for w in attacks if "listBalls" not in w]
        self.assertEqual((len(listed), len(randoms)), (2, 2))
        for w in randoms:
            self.assertEqual((w["ballFrom"], w["ballTo"], w["numHidden"], w["numStone"]), (10, 12, 2, 1))
        for tokens in listed:
            self.assertTrue(10 <= len(tokens) <= 12)
            self.assertEqual(sorted(t for t in tokens if t in "hbgsa"), ["a", "h", "h", "s"])
            self.assertTrue(all(t in "hbgsa" or t in ("1i3", "2i3", "3i3") for t in tokens), tokens)
            self.assertNotIn(tokens[0], "hbgsa")


class OutputTest(Folder):
    def test_the_fields_come_in_the_shipped_order(self):
        r = recipe.read(base("twin_shared", targetsPercent=[0.3, 0.6], itemConfig={"maxItems": 3}, hard=True,
                             maxSameBalls=3, timer={"seconds": 90}, scene=[]))
        self.assertEqual(list(generate.level_dict(r, 0)), [
            "speed", "numPaths", "colorball", "maxSameBalls", "score", "targetsPercent", "itemConfig", "backdrop",
            "hard", "shooterType", "cannonPosition", "timer", "paths", "attacks", "scene"])

    @needs_check
    def test_same_recipe_same_bytes_and_a_pack_writes_only_the_levels_asked_for(self):
        tool = [sys.executable, os.path.join(TOOLS, "levelgen"), "--exe", EXE]
        pack = os.path.join(HERE, "pack.json")
        texts = []
        for _ in range(2):
            run = subprocess.run(tool + ["--pack", pack, "--levels", "91,93", "--out-dir", self.dir.name],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stderr)
            self.assertEqual(sorted(os.listdir(self.dir.name)), ["Level_91.json", "Level_93.json"])
            texts.append([read_bytes(self.out(f"Level_{n}.json")) for n in (91, 93)])
        self.assertEqual(texts[0], texts[1])
        self.assertIn(b'\n  "hard": true,\n  "shooterType": "Rotate",', texts[0][0])
        with open(self.out("r.json"), "w") as f:
            json.dump(json.loads(read_bytes(pack))["levels"][1], f)
        run = subprocess.run(tool + ["--recipe", self.out("r.json"), "--out", self.out("one.json")],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        run = subprocess.run(tool + ["--pack", pack, "--levels", "94", "--out-dir", self.dir.name],
                             capture_output=True, text=True)
        self.assertEqual((run.returncode, run.stderr.strip()), (1, "levelgen: level 94: level: the pack has no recipe for it"))


class CommandLineTest(Folder):
    def run_tool(self, *args, exe=sys.executable):
        tool = [sys.executable, os.path.join(TOOLS, "levelgen"), "--exe", exe]
        return subprocess.run(tool + list(args), capture_output=True, text=True)

    def test_bad_use_and_bad_recipes_say_what_and_write_nothing(self):
        bad = self.out("bad.json")
        with open(bad, "w") as f:
            json.dump({"level": 60, "seed": 1, "shape": {"family": "columns", "columns": 40}}, f)
        with open(self.out("pack.json"), "w") as f:
            json.dump({"levels": [{"level": 61, "seed": 1, "shape": {"family": "columns"}}] * 2}, f)
        cases = [((["--recipe", bad, "--out", self.out()]), "/nonexistent", 2, "no game to check the levels with"),
                 ((["--recipe", self.out("none.json"), "--out", self.out()]), sys.executable, 2, "cannot be read"),
                 ((["--recipe", bad]), sys.executable, 2, "give --recipe R --out FILE"),
                 ((["--recipe", bad, "--out", self.out()]), sys.executable, 1, "level 60: shape.columns: is 40"),
                 ((["--pack", self.out("pack.json"), "--levels", "61", "--out-dir", self.dir.name]), sys.executable, 1,
                  "level 61: level: the pack has more than one recipe for it")]
        for args, exe, status, message in cases:
            with self.subTest(args=args):
                run = self.run_tool(*args, exe=exe)
                self.assertEqual(run.returncode, status, run.stderr)
                self.assertIn(message, run.stderr)
                self.assertFalse(os.path.exists(self.out()))


if __name__ == "__main__":
    unittest.main()
