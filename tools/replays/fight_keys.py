#!/usr/bin/env python3
"""Finds keys that win one of the whole-game replay's fights (Gaugau's game in
room 6, the last fight in the great hall, room 1).

A fight depends on the random numbers, and they depend on every frame played
before it, so any change to the replay (or to the game) before a fight can
change the fight. This script plays the replay's lines up to the fight (the
PREFIX files, concatenated), then chooses one short action at a time: it runs
the game headless on everything chosen so far, reads the state back through
`expect` lines that cannot match, and decides the next action from it:

  - the potion (G) when health is 45 or less;
  - keep moving while the enemy casts at the player's place (Gaugau's traps,
    Carabosse's spells);
  - the Darkness mine (F) on the enemy's way while it walks 3 to 7 cells away;
  - the Flame (A) in line from afar, the Fire (S) in line from 2 cells on;
  - otherwise a step away from the enemy, or into its row or column.

If the player dies, it steps back a few actions (more after each death) and
takes some random steps there instead. The keys chosen are written to OUT,
ready to append after the prefix. The hot keys are those the whole-game replay
binds: A Flame, S Fire, F Darkness, G the potion.

    tools/replays/fight_keys.py --room 6 --out gaugau.txt PREFIX...

A run replays the whole prefix for every action, so a fight takes some
minutes to tens of minutes.
"""
import argparse
import os
import random
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROBES = ['player.x', 'player.y', 'player.hp', 'player.mp', 'player.facing', 'mode.casting', 'mode.event',
          'enemy.0.x', 'enemy.0.y', 'enemy.0.hp', 'enemy.0.active', 'enemy.0.phase', 'item.0.count', 'frame',
          'effect.1.0.remaining', 'effect.2.0.remaining', 'effect.2.1.remaining']
STEPS = [('LEFT', -32, 0, 4), ('RIGHT', 32, 0, 8), ('UP', 0, -32, 12), ('DOWN', 0, 32, 0)]
FACING = {4: (-1, 0), 8: (1, 0), 12: (0, -1), 0: (0, 1)}

# Per room: the layout, the cells the fight keeps to, solid objects, the
# enemy phases in which it stands and casts at the player's place.
ROOMS = {
    '6': ('06_gaugau.txt', (2, 18), (5, 12), set(), {5}),
    '1': ('01_fall.txt', (2, 24), (4, 19), {(2, 12), (5, 12), (2, 18), (5, 18), (24, 9)}, {2, 3, 4}),
}


def run(game, text, scratch):
    path = os.path.join(scratch, 'fight.txt')
    with open(path, 'w') as f:
        f.write(text)
        for name in PROBES:
            f.write('expect %s -12345\n' % name)
    user = os.path.join(scratch, 'user')
    subprocess.run(['rm', '-rf', user])
    os.makedirs(user)
    env = dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy', VELMORA_USER_DIR=user)
    out = subprocess.run([game, '--headless', '--replay', path], env=env, cwd=ROOT, capture_output=True,
                         text=True).stderr
    return {m.group(1): int(m.group(2)) for m in re.finditer(r'expect (\S+): expected -12345, actual (-?\d+)', out)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--room', choices=sorted(ROOMS), required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--game', default=os.path.join(ROOT, 'build', 'velmora'))
    parser.add_argument('--max-actions', type=int, default=900)
    parser.add_argument('prefix', nargs='+')
    args = parser.parse_args()
    layout_file, cols, rows, solid, casting = ROOMS[args.room]
    layout = open(os.path.join(ROOT, 'tools', 'maps', 'rooms', layout_file)).read()
    grid = layout.split('grid\n')[1].split('\nend')[0].split('\n')

    def free(x, y):
        c, r = x // 32, y // 32
        return cols[0] <= c <= cols[1] and rows[0] <= r <= rows[1] and (c, r) not in solid and grid[r][c] in '.=~pslnrd'

    def wall_room(x, y):
        c, r = x // 32, y // 32
        return min(c - cols[0], cols[1] - c, r - rows[0], rows[1] - r)

    prefix = ''.join(open(p).read() for p in args.prefix)
    scratch = os.path.join(ROOT, 'build', 'fight-keys-%d' % os.getpid())
    os.makedirs(scratch, exist_ok=True)
    rng = random.Random(1)
    chosen, seen = [], []
    deaths = scramble = 0
    st = run(args.game, prefix, scratch)
    while st.get('enemy.0.active', 0) == 1 and len(seen) < args.max_actions:
        if st['player.hp'] <= 0:
            deaths += 1
            back = rng.randint(4, 10) * min(deaths, 4)
            n = max(0, len(chosen) - back)
            del chosen[n:]
            st = seen[n]
            del seen[n:]
            scramble = rng.randint(2, 5)
            continue
        seen.append(st)
        px, py, ex, ey = st['player.x'], st['player.y'], st['enemy.0.x'], st['enemy.0.y']
        dx, dy = ex - px, ey - py
        dist = max(abs(dx), abs(dy))
        fx, fy = FACING.get(st['player.facing'], (0, 0))
        in_row, in_column = abs(dy) <= 12, abs(dx) <= 12
        facing = (in_row and fx != 0 and fx * dx > 0) or (in_column and fy != 0 and fy * dy > 0)
        casts = st['enemy.0.phase'] in casting
        action = None
        if scramble > 0:
            scramble -= 1
            key = rng.choice([s for s in STEPS if free(px + s[1], py + s[2])] or STEPS)[0]
            action = 'hold %s 8\n' % key
        elif st['player.hp'] <= 45 and st['item.0.count'] > 0:
            action = 'tap G\nwait 2\n'
        elif st['mode.casting'] == 1:
            action = 'wait 4\n'
        elif casts and dist >= 64:
            action = None
        elif (not casts and 96 <= dist <= 220 and not facing and st['player.mp'] >= 10 and st['enemy.0.phase'] == 1
              and (st['effect.2.0.remaining'] == 0 or st['effect.2.1.remaining'] == 0)):
            action = 'tap F\nwait 28\n'
        elif facing and st['player.mp'] >= 8 and st['effect.1.0.remaining'] == 0 and dist >= 180:
            action = 'tap A\nwait 52\n'
        elif facing and dist >= 56 and not casts:
            action = 'tap S\nwait 28\n'
        elif (in_row or in_column) and not facing and dist >= 120:
            key = ('RIGHT' if dx > 0 else 'LEFT') if in_row else ('DOWN' if dy > 0 else 'UP')
            action = 'hold %s 8\n' % key
        elif dist >= 150:
            key = (('DOWN', 0, 32) if dy > 0 else ('UP', 0, -32)) if abs(dy) < abs(dx) else \
                  (('RIGHT', 32, 0) if dx > 0 else ('LEFT', -32, 0))
            if free(px + key[1], py + key[2]):
                action = 'hold %s 8\n' % key[0]
        if action is None:
            best = None
            for key, sx, sy, f in STEPS:
                nx, ny = px + sx, py + sy
                if not free(nx, ny):
                    continue
                score = (max(abs(ex - nx), abs(ey - ny)) + 0.3 * (abs(ex - nx) + abs(ey - ny)) +
                         12 * min(wall_room(nx, ny), 3) + (8 if f == st['player.facing'] else 0))
                if best is None or score > best[0]:
                    best = (score, key, sx, sy)
            if best is None:
                action = 'wait 4\n'
            else:
                _, key, sx, sy = best
                two = free(px + 2 * sx, py + 2 * sy) and max(abs(dx - 2 * sx), abs(dy - 2 * sy)) > dist
                action = 'hold %s %d\n' % (key, 16 if two else 8)
        chosen.append(action)
        st = run(args.game, prefix + ''.join(chosen), scratch)
        print(len(chosen), st.get('frame'), 'player', px, py, st.get('player.hp'), 'enemy', st.get('enemy.0.hp'),
              action.split('\n')[0], flush=True)
    if st.get('enemy.0.active', 1) != 0:
        sys.exit('no win within %d actions' % args.max_actions)
    # Runs of the same wait or the same held key are one line each.
    lines = []
    for line in ''.join(chosen).splitlines():
        m = re.match(r'(wait|hold \w+) (\d+)$', line)
        last = re.match(r'(wait|hold \w+) (\d+)$', lines[-1]) if lines else None
        if m and last and m.group(1) == last.group(1):
            lines[-1] = '%s %d' % (m.group(1), int(m.group(2)) + int(last.group(2)))
        else:
            lines.append(line)
    with open(args.out, 'w') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
