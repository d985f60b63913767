#!/usr/bin/env python3
"""level-strength.py: how a level plays from each seat against Standard
opponents, in whole games of talveron-autoplay. For every seed and seat it
plays the game with that seat at LEVEL and the game with every seat at
Standard, and prints each seat's mean share of the victory points both ways.
Run by hand:  level-strength.py AUTOPLAY SCENARIO LEVEL[/PERSONALITY] SEEDS [JOBS]
"""
import re
import subprocess
import sys
from multiprocessing import Pool

ROUND = re.compile(r"\| (.+?) (-?\d+) areas (-?\d+) gold (-?\d+) vp")


def play(job):
    autoplay, scenario, seed, seat, style = job
    args = [autoplay, scenario, "--seed", str(seed)]
    if seat:
        args += ["--level", f"{seat}={style}"]
    out = subprocess.run(args, capture_output=True, text=True).stdout
    rounds = [l for l in out.splitlines() if l.startswith("round")]
    if not rounds:
        return job, None
    vps = [int(m.group(4)) for m in ROUND.finditer(rounds[-1])]
    total = sum(vps) or 1
    return job, [v / total for v in vps]


def main():
    autoplay, scenario, style, seeds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    jobs = int(sys.argv[5]) if len(sys.argv) > 5 else 4
    base = [(autoplay, scenario, s, 0, "") for s in range(1, seeds + 1)]
    with Pool(jobs) as pool:
        first = dict((j[2], r) for j, r in pool.map(play, base))
        seats = len(next(r for r in first.values() if r))
        tries = [(autoplay, scenario, s, seat, style) for s in range(1, seeds + 1) for seat in range(1, seats + 1)]
        results = pool.map(play, tries)
    mine, standard = [0.0] * (seats + 1), [0.0] * (seats + 1)
    count = [0] * (seats + 1)
    for (_, _, seed, seat, _), shares in results:
        if shares and first.get(seed):
            mine[seat] += shares[seat - 1]
            standard[seat] += first[seed][seat - 1]
            count[seat] += 1
    print(f"{scenario} {style}, {seeds} seeds: seat, share at {style}, share at Standard, ratio")
    sm = ss = 0.0
    for seat in range(1, seats + 1):
        if count[seat]:
            a, b = mine[seat] / count[seat], standard[seat] / count[seat]
            sm += a
            ss += b
            print(f"  {seat}  {a:.4f}  {b:.4f}  {a / b:.3f}")
    print(f"  mean over seats: {sm / seats:.4f} against {ss / seats:.4f}, ratio {sm / ss:.3f}")


if __name__ == "__main__":
    main()
