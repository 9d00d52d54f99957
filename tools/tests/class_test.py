#!/usr/bin/env python3
"""resotron-calc --variants and --grade from the outside: the class's files,
their agreement with --results, the Moodle quiz, grading, and the refusals.

    class_test.py CALC
"""
import csv
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

CALC = sys.argv.pop(1)
ENV = dict(os.environ, LC_ALL="ru_RU.UTF-8", LANG="ru_RU.UTF-8")

# The class of the tests: system 4, three values hidden, three questions.
CLASS = ["--variants", "12", "--seed", "42", "--system", "4", "--force", "2,5",
         "--vary", "mass=0,2..2,stiffness=0.5..4,friction=0.05..0.4",
         "--ask", "naturalFrequency,qualityFactor,steadyAmplitude", "--tolerance", "3", "--attempts", "2"]


def calc(*args):
    return subprocess.run([CALC, *args], capture_output=True, text=True, env=ENV)


def read(path, mode="r"):
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        return f.read()


def files_of(folder):
    return {name: read(os.path.join(folder, name), "rb") for name in sorted(os.listdir(folder))}


def read_csv(folder):
    with open(os.path.join(folder, "answers.csv"), newline="") as f:
        return list(csv.DictReader(f))


class Generation(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.folder = os.path.join(cls.tmp.name, "group")
        done = calc(*CLASS, "--out", cls.folder)
        assert done.returncode == 0, done.stderr
        cls.rows = read_csv(cls.folder)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_the_class_files(self):
        names = sorted(os.listdir(self.folder))
        self.assertEqual(names, ["answers.csv", "moodle.xml"] + [f"variant-{i:02d}.resotron" for i in range(1, 13)])
        with open(os.path.join(self.folder, "answers.csv")) as f:
            self.assertEqual(f.readline(), "variant,mass,stiffness,friction,naturalFrequency,qualityFactor,steadyAmplitude\n")
        self.assertEqual([r["variant"] for r in self.rows], [f"{i:02d}" for i in range(1, 13)])

    def test_same_seed_same_bytes(self):
        again = os.path.join(self.tmp.name, "again")
        self.assertEqual(calc(*CLASS, "--out", again).returncode, 0)
        self.assertEqual(files_of(again), files_of(self.folder))
        other = os.path.join(self.tmp.name, "other")
        self.assertEqual(calc(*[a if a != "42" else "43" for a in CLASS], "--out", other).returncode, 0)
        self.assertNotEqual(files_of(other)["answers.csv"], files_of(self.folder)["answers.csv"])

    def test_variants_in_their_ranges(self):
        ranges = {"mass": (0.2, 2), "stiffness": (0.5, 4), "friction": (0.05, 0.4)}
        for row in self.rows:
            for name, (low, high) in ranges.items():
                value = float(row[name])
                self.assertTrue(low <= value <= high, (name, value))
                self.assertEqual(float(f"{value:.2e}"), value, "three significant digits")

    # The expected answers are what --results prints for the variant's values,
    # and ω₀ is √(k/m) computed here.
    def test_answers_are_what_results_prints(self):
        for row in self.rows:
            done = calc("--system", "4", "--force", "2.5", "--mass", row["mass"], "--stiffness", row["stiffness"],
                        "--friction", row["friction"], "--time", "5", "--results")
            self.assertEqual(done.returncode, 0, done.stderr)
            printed = dict(line.split("=", 1) for line in done.stdout.splitlines())
            for key in ("naturalFrequency", "qualityFactor", "steadyAmplitude"):
                self.assertEqual(printed[key], row[key], key)
            w0 = (float(row["stiffness"]) / float(row["mass"])) ** 0.5
            self.assertAlmostEqual(float(row["naturalFrequency"]), w0, delta=1e-12 * w0)

    def test_variant_file_hides_its_values(self):
        for row in self.rows:
            text = read(os.path.join(self.folder, f"variant-{row['variant']}.resotron"))
            data = json.loads(text)
            self.assertEqual(data["variant"]["label"], row["variant"])
            self.assertEqual(data["variant"]["hidden"], ["mass", "stiffness", "friction"])
            self.assertEqual(data["variant"]["attempts"], 2)
            self.assertEqual([q["key"] for q in data["variant"]["questions"]],
                             ["naturalFrequency", "qualityFactor", "steadyAmplitude"])
            self.assertEqual(data["parameters"]["forceAmplitude"], 2.5)
            for key in ("mass", "stiffness", "friction", "naturalFrequency", "qualityFactor", "steadyAmplitude"):
                value = float(row[key])
                for written in {row[key], row[key].replace(".", ","), f"{value:.2e}", f"{value:.3g}",
                                f"{value:.1e}".replace("e-0", "e-")}:
                    if re.search(r"[.,e]", written):
                        self.assertNotIn(written, text, f"{key} readable in variant {row['variant']}")

    def test_moodle_quiz_is_the_answers(self):
        root = ET.parse(os.path.join(self.folder, "moodle.xml")).getroot()
        self.assertEqual(root.tag, "quiz")
        questions = [q for q in root.findall("question") if q.get("type") == "cloze"]
        self.assertEqual(len(questions), len(self.rows))
        for question, row in zip(questions, self.rows):
            self.assertEqual(question.find("name/text").text, f"Вариант {row['variant']}")
            text = question.find("questiontext/text").text
            fields = re.findall(r"\{1:NUMERICAL:=([^:}]+):([^}]+)\}", text)
            self.assertEqual(len(fields), 3)
            for (value, tolerance), key in zip(fields, ("naturalFrequency", "qualityFactor", "steadyAmplitude")):
                self.assertEqual(value, row[key])
                self.assertAlmostEqual(float(tolerance), abs(float(row[key])) * 0.03, delta=1e-15 * abs(float(row[key])))
            self.assertIn("Собственная частота ω₀, рад/с", text)
            self.assertIn(f"variant-{row['variant']}.resotron", text)

    def test_grading(self):
        answers = os.path.join(self.tmp.name, "answers")
        os.makedirs(answers, exist_ok=True)
        r1, r2 = self.rows[0], self.rows[1]

        def answer_file(name, variant, values, attempts=1, raw=None):
            path = os.path.join(answers, name)
            with open(path, "w") as f:
                f.write(raw if raw is not None else json.dumps(
                    {"format": "resotron-answers", "version": 1, "variant": variant, "answers": values, "attempts": attempts}))
            return path

        q1 = float(r1["qualityFactor"])
        files = [
            answer_file("right.json", "01", {"naturalFrequency": float(r1["naturalFrequency"]) * 1.01,
                                             "qualityFactor": q1 * 0.99, "steadyAmplitude": float(r1["steadyAmplitude"])}),
            answer_file("wrong.json", "02", {"naturalFrequency": float(r2["naturalFrequency"]) * 1.05,
                                             "qualityFactor": float(r2["qualityFactor"]),
                                             "steadyAmplitude": -float(r2["steadyAmplitude"])}),
            answer_file("missing.json", "01", {"qualityFactor": q1}),
            answer_file("unknown.json", "99", {"qualityFactor": q1}),
            answer_file("damaged.json", "01", {}, raw='{"format": "resotron-answers", "version": 1, "variant": "01"'),
            os.path.join(answers, "absent.json"),
        ]
        done = calc("--grade", os.path.join(self.folder, "answers.csv"), *files)
        self.assertEqual(done.returncode, 0, done.stderr)
        lines = done.stdout.splitlines()
        self.assertEqual(lines[0], "file,variant,naturalFrequency,qualityFactor,steadyAmplitude,correct,total")
        self.assertEqual(lines[1:], [
            f"{files[0]},01,ok,ok,ok,3,3",
            f"{files[1]},02,wrong,ok,wrong,1,3",
            f"{files[2]},01,missing,ok,missing,1,3",
            f"{files[3]},99,unknown_variant,unknown_variant,unknown_variant,0,3",
            f"{files[4]},,damaged,damaged,damaged,0,3",
            f"{files[5]},,damaged,damaged,damaged,0,3",
        ])
        self.assertEqual(len(done.stderr.splitlines()), 3, done.stderr)
        self.assertIn("нет варианта 99", done.stderr)
        # Given, the grading tolerance is its own: at 0.5 % the 1 % answers are wrong.
        strict = calc("--grade", os.path.join(self.folder, "answers.csv"), files[0], "--tolerance", "0,5")
        self.assertEqual(strict.stdout.splitlines()[1], f"{files[0]},01,wrong,wrong,ok,1,3")
        # Not given, it is the variant file's (3 % here), else 2 %: an answer
        # 2.5 % off passes beside the variant files and fails without them.
        near = answer_file("near.json", "01", {"qualityFactor": q1 * 1.025})
        beside = calc("--grade", os.path.join(self.folder, "answers.csv"), near)
        self.assertEqual(beside.stdout.splitlines()[1], f"{near},01,missing,ok,missing,1,3")
        alone = os.path.join(self.tmp.name, "alone.csv")
        with open(alone, "wb") as f:
            f.write(read(os.path.join(self.folder, "answers.csv"), "rb"))
        apart = calc("--grade", alone, near)
        self.assertEqual(apart.stdout.splitlines()[1], f"{near},01,missing,wrong,missing,0,3")

    def test_refusals(self):
        base = ["--variants", "3", "--seed", "1", "--system", "4"]
        ok_vary, ok_ask = ["--vary", "mass=0.5..1"], ["--ask", "qualityFactor"]
        cases = [
            # (status, message, arguments)
            (2, "неизвестный параметр «speed»", base + ["--vary", "speed=1..2"] + ok_ask),
            (2, "у системы 4 нет параметра damper-mass", base + ["--vary", "damper-mass=1..2"] + ok_ask),
            (2, "начало диапазона больше конца", base + ["--vary", "mass=2..1"] + ok_ask),
            (2, "Масса груза должна быть в диапазоне 0.1 ... 50", base + ["--vary", "mass=0.05..1"] + ok_ask),
            (2, "неизвестная величина «speed»", base + ok_vary + ["--ask", "speed"]),
            (2, "у системы 4 нет величины tuningFrequency", base + ok_vary + ["--ask", "tuningFrequency"]),
            (2, "неизвестная величина «measured.period»", base + ok_vary + ["--ask", "measured.period"]),
            (2, "определена величина resonanceFrequency", base + ["--vary", "friction=5..10", "--ask", "resonanceFrequency"]),
            (2, "Неверно задана масса груза", base + ["--vary", "stiffness=1..2", "--mass", "x"] + ok_ask),
            (64, "нужен вид ИМЯ=ОТ..ДО", base + ["--vary", "mass=1"] + ok_ask),
            (64, "нужны --seed", ["--variants", "3", "--system", "4"] + ok_vary + ok_ask),
            (64, "--tolerance", base + ok_vary + ok_ask + ["--tolerance", "0"]),
            (64, "--attempts", base + ok_vary + ok_ask + ["--attempts", "-1"]),
            (64, "--variants должен быть", ["--variants", "0", "--seed", "1", "--system", "4"] + ok_vary + ok_ask),
            (64, "--seed должен быть", ["--variants", "2", "--seed", "-1", "--system", "4"] + ok_vary + ok_ask),
            (64, "--mass задан и в --vary", base + ok_vary + ok_ask + ["--mass", "1"]),
            (64, "--step должен быть", base + ok_vary + ok_ask + ["--step", "0.02"]),
            (64, "--grade: нужны файлы", ["--grade", "answers.csv"]),
            (64, "не задаются вместе", base + ok_vary + ok_ask + ["--grade", "a.csv"]),
            (64, "нужен ключ --variants или --grade", ["--tolerance", "--grade", "x.json"]),
        ]
        for status, message, args in cases:
            with self.subTest(message=message):
                out = os.path.join(self.tmp.name, "refused")
                done = calc(*args, "--out", out) if "--grade" not in args else calc(*args)
                self.assertEqual(done.returncode, status, done.stderr)
                self.assertIn(message, done.stderr.splitlines()[0])
                self.assertFalse(os.path.exists(out), "nothing written")

    def test_folders_that_cannot_take_the_class(self):
        args = ["--variants", "2", "--seed", "1", "--system", "2", "--vary", "mass=0.5..1", "--ask", "qualityFactor"]
        # A file where the folder would be, and a folder that already holds a class.
        blocker = os.path.join(self.tmp.name, "blocker")
        open(blocker, "w").close()
        for folder, message in ((os.path.join(blocker, "group"), "не удаётся создать"), (self.folder, "уже есть")):
            before = files_of(self.folder)
            done = calc(*args, "--out", folder)
            self.assertEqual(done.returncode, 2, done.stderr)
            self.assertIn(message, done.stderr)
            self.assertEqual(len(done.stderr.splitlines()), 1)
            self.assertEqual(files_of(self.folder), before)
        if os.geteuid() != 0:
            locked = os.path.join(self.tmp.name, "locked")
            os.makedirs(locked)
            os.chmod(locked, 0o500)
            done = calc(*args, "--out", locked)
            self.assertEqual(done.returncode, 2, done.stderr)
            self.assertEqual(os.listdir(locked), [])

    def test_grade_of_a_damaged_answers_csv(self):
        bad = os.path.join(self.tmp.name, "bad.csv")
        with open(bad, "w") as f:
            f.write("variant,naturalFrequency\n01,abc\n")
        done = calc("--grade", bad, "x.json")
        self.assertEqual(done.returncode, 2)
        self.assertIn("«abc» не число", done.stderr)


if __name__ == "__main__":
    unittest.main()
