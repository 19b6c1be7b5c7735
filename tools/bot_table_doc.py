"""Writes docs/difficulty.md and docs/difficulty.png from a --curve run (tools/bot_table.py --curve --doc)."""
import os
import subprocess

import bot_table_rules as rules

COMMAND = "/usr/bin/python3 tools/bot_table.py --curve --doc -j 14"


def _cell(value, fmt):
    return "-" if value is None else fmt.format(value)


def table_lines(table, means):
    lines = ["| level | mark | wins | win rate | rolling mean | median clear (s) | median score | 3 stars | stuck | errors |",
             "|---:|:---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for row in table:
        mark = "/".join(m for m, on in (("boss", row["boss"]), ("hard", row["hard"])) if on)
        lines.append(f"| {row['level']} | {mark} | {row['wins']}/{row['games']} | {100 * row['win_rate']:.0f} % | "
                     f"{_cell(means.get(row['level']), '{:.0%}')} | {_cell(row['clear_median'], '{:.0f}')} | "
                     f"{row['score_median']} | {_cell(row['three_star_share'], '{:.0%}')} | {len(row['stuck'])} | "
                     f"{len(row['errors'])} |")
    return lines


def _commit(folder):
    done = subprocess.run(["git", "-C", folder, "log", "-1", "--format=%h (%cs)"], capture_output=True, text=True,
                          check=False)
    return done.stdout.strip() if done.returncode == 0 and done.stdout.strip() else "an unknown commit"


def write_markdown(path, table, means, verdicts, seeds, picture):
    broken = sum(1 for _, faults in verdicts if faults)
    out = ["# The difficulty curve", "",
           "How hard each level is, measured by the built-in bot: every level of the pack played",
           f"headless on seeds {seeds[0]}-{seeds[-1]} (the same bot for every level), and the rules the",
           f"curve must meet. Made from the levels of commit {_commit(os.path.dirname(path))}. This page is",
           "generated; regenerate it from the repository folder, after",
           "building the game, with", "",
           f"    {COMMAND}", "",
           "The picture needs matplotlib, the Debian package `python3-matplotlib`",
           "(`apt-get install python3-matplotlib`), hence the system's Python; nothing else in the",
           "build or the tests needs it.",
           "The rules' figures and the tuning targets are the tables at the top of",
           "`tools/bot_table_rules.py`. `--tune LEVELS` moves a level's chain speed (on a level",
           "lost when its countdown ends, the countdown with it) towards its target win rate (and",
           "its third star within reach); `--check` is the CI smoke run",
           "(every level won at least once in seeds 1-20, no errors, no stuck games).", "",
           "A game is stuck when the runner stops it before the level ends (reason `time_limit`",
           "or `frames`). The median time to clear is over the wins, in game seconds; the median",
           "score is over all games; *3 stars* is the share of the wins with three stars. The",
           f"rolling mean is the mean win rate of levels n-{rules.CURVE['window'] - 1}..n.", "",
           "## Rules", "",
           f"{broken} of {len(verdicts)} rules broken." if broken else f"All {len(verdicts)} rules hold.", ""]
    for rule, faults in verdicts:
        out.append(f"- **{'fail' if faults else 'pass'}**: {rule}")
        out.extend(f"  - {fault}" for fault in faults)
    out += ["", "## Per level", "", f"![win rate and time to clear per level]({os.path.basename(picture)})", ""]
    out += table_lines(table, means)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def write_picture(path, table, means):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    levels = [r["level"] for r in table]
    fig, rates_axis = plt.subplots(figsize=(12, 5), dpi=100)
    rates_axis.plot(levels, [100 * r["win_rate"] for r in table], color="#3a7bd5", linewidth=1, label="win rate")
    rolled = sorted(means)
    rates_axis.plot(rolled, [100 * means[n] for n in rolled], color="#0b2a6b", linewidth=2.5,
                    label=f"{rules.CURVE['window']}-level rolling mean")
    for key, colour, marker in (("boss", "#d1495b", "v"), ("hard", "#edae49", "s")):
        marked = [r for r in table if r[key]]
        rates_axis.scatter([r["level"] for r in marked], [100 * r["win_rate"] for r in marked],
                           color=colour, marker=marker, zorder=3, label=f"{key} level")
    rates_axis.set_xlabel("level")
    rates_axis.set_ylabel("win rate (%)")
    rates_axis.set_ylim(0, 105)
    time_axis = rates_axis.twinx()
    cleared = [r for r in table if r["clear_median"] is not None]
    time_axis.plot([r["level"] for r in cleared], [r["clear_median"] for r in cleared], color="#30a14e",
                   linewidth=1, linestyle="--", label="median time to clear")
    time_axis.set_ylabel("median time to clear (game s)")
    time_axis.set_ylim(0, max([r["clear_median"] for r in cleared] + [rules.CURVE["boss_clear_seconds"][1]]) * 1.05)
    handles = rates_axis.get_legend_handles_labels()
    more = time_axis.get_legend_handles_labels()
    rates_axis.legend(handles[0] + more[0], handles[1] + more[1], loc="lower left", fontsize="small")
    rates_axis.set_title("Win rate of the bot per level, and its median time to clear")
    fig.tight_layout()
    fig.savefig(path)
    plt.close(fig)
