#!/usr/bin/env python3
"""Synthesises every sound effect and piece of music of the game and encodes them as Ogg Vorbis.

Usage: synth.py OUT_DIR [--oggenc PATH] [--wav] [--only NAME...]   or   synth.py --list
Writes OUT_DIR/<clip name>.ogg (mono, 22050 Hz) through oggenc (the one on PATH unless given);
with --wav keeps the .wav beside it; --list prints the clip names. Everything is made from oscillators, noise of a fixed seed and envelopes, so two runs
give the same samples.
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
TAU = 2.0 * math.pi


def midi(note):
    """Frequency in Hz of a MIDI note number."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def add(buf, part, at=0.0, gain=1.0, wrap=False):
    """Mixes part into buf starting at `at` seconds; with wrap, what runs past the end comes in at the start."""
    start = int(round(at * RATE))
    n = len(buf)
    for i, v in enumerate(part):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += v * gain


def envelope(n, attack, decay, sustain, release, hold=None):
    """ADSR gains for n samples; the release starts at `hold` seconds (default: at the end minus release)."""
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r = max(1, int(release * RATE))
    h = n - r if hold is None else int(hold * RATE)
    out = [0.0] * n
    for i in range(n):
        if i < a:
            g = i / a
        elif i < a + d:
            g = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            g = sustain
        if i >= h:
            g *= max(0.0, 1.0 - (i - h) / r)
        out[i] = g
    return out


def decay_env(n, time_constant, attack=0.002):
    """A quick rise and an exponential fall with the given time constant (seconds)."""
    a = max(1, int(attack * RATE))
    k = 1.0 / (time_constant * RATE)
    return [(i / a if i < a else 1.0) * math.exp(-(i - a) * k if i >= a else 0.0) for i in range(n)]


def _polyblep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc(shape, freqs, duty=0.5):
    """One oscillator over a list of per-sample frequencies: sine, triangle, saw, square or pulse."""
    out = [0.0] * len(freqs)
    phase = 0.0
    tri = 0.0
    for i, f in enumerate(freqs):
        dt = f / RATE
        if shape == 'sine':
            v = math.sin(TAU * phase)
        elif shape == 'saw':
            v = 2.0 * phase - 1.0 - _polyblep(phase, dt)
        else:
            p2 = (phase + 1.0 - duty) % 1.0
            v = (1.0 if phase < duty else -1.0) + _polyblep(phase, dt) - _polyblep(p2, dt)
            if shape == 'triangle':
                # A leaky integral of the square is a band-limited triangle.
                tri = 0.995 * tri + 4.0 * dt * v
                v = tri
        out[i] = v
        phase += dt
        if phase >= 1.0:
            phase -= 1.0
    return out


def sweep(f0, f1, seconds, curve='exp'):
    """Per-sample frequencies gliding from f0 to f1."""
    n = max(1, int(seconds * RATE))
    if curve == 'exp':
        r = math.log(f1 / f0)
        return [f0 * math.exp(r * i / n) for i in range(n)]
    return [f0 + (f1 - f0) * i / n for i in range(n)]


def steady(f, seconds, vibrato=0.0, rate=6.0, delay=0.0):
    """Per-sample frequencies of one pitch with an optional vibrato (in semitones) that starts after delay."""
    n = max(1, int(seconds * RATE))
    d = int(delay * RATE)
    if vibrato == 0:
        return [f] * n
    out = []
    for i in range(n):
        depth = vibrato * min(1.0, max(0.0, (i - d) / (0.1 * RATE))) if i > d else 0.0
        out.append(f * 2.0 ** (depth * math.sin(TAU * rate * i / RATE) / 12.0))
    return out


def noise(seconds, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def lowpass(sig, cutoff):
    """One-pole low-pass; cutoff in Hz, or a list of per-sample cutoffs."""
    out = [0.0] * len(sig)
    y = 0.0
    fixed = not isinstance(cutoff, list)
    a = 1.0 - math.exp(-TAU * cutoff / RATE) if fixed else 0.0
    for i, x in enumerate(sig):
        if not fixed:
            a = 1.0 - math.exp(-TAU * cutoff[i] / RATE)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return [x - l for x, l in zip(sig, low)]


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(sig, g):
    return [x * g for x in sig]


def finish(buf, peak, fade=0.004, loop=False):
    """Soft-limits, scales the loudest sample to `peak` and, unless the clip loops, fades its ends to zero."""
    buf = [math.tanh(1.2 * x) / math.tanh(1.2) if abs(x) > 0.7 else x for x in buf]
    top = max(1e-9, max(abs(x) for x in buf))
    buf = [x * peak / top for x in buf]
    if not loop:
        f = max(1, int(fade * RATE))
        for i in range(min(f, len(buf))):
            buf[i] *= i / f
            buf[-1 - i] *= i / f
    return buf


# ---------------------------------------------------------------- instruments

def tone(shape, freqs, env, cutoff=None, duty=0.5):
    sig = mul(osc(shape, freqs, duty), env)
    return lowpass(sig, cutoff) if cutoff else sig


def bell(f, seconds, tc=0.25):
    """A bright cartoon bell: a sine with an inharmonic partial that dies faster."""
    n = int(seconds * RATE)
    body = mul(osc('sine', [f] * n), decay_env(n, tc))
    ping = mul(osc('sine', [f * 2.76] * n), decay_env(n, tc * 0.3))
    return [a + 0.35 * b for a, b in zip(body, ping)]


def marimba(f, seconds):
    n = int(seconds * RATE)
    body = mul(osc('sine', [f] * n), decay_env(n, 0.22))
    knock = mul(osc('sine', [f * 4.0] * n), decay_env(n, 0.03))
    return [a + 0.25 * b for a, b in zip(body, knock)]


def lead(f, seconds, vibrato=0.15):
    n = int(seconds * RATE)
    env = envelope(n, 0.006, 0.08, 0.55, min(0.06, seconds * 0.4))
    return tone('pulse', steady(f, seconds, vibrato, 5.5, 0.12), env, cutoff=3200, duty=0.25)


def bass(f, seconds):
    n = int(seconds * RATE)
    env = envelope(n, 0.004, 0.12, 0.5, min(0.05, seconds * 0.4))
    tri = osc('triangle', [f] * n)
    sq = osc('square', [f] * n)
    return lowpass(mul([t + 0.25 * s for t, s in zip(tri, sq)], env), 900)


def kick(seed=0):
    n = int(0.28 * RATE)
    body = mul(osc('sine', sweep(170, 48, 0.28)), decay_env(n, 0.09, 0.001))
    click = mul(noise(0.28, seed), decay_env(n, 0.004, 0.0005))
    return [a + 0.25 * b for a, b in zip(body, lowpass(click, 3000))]


def snare(seed=1):
    n = int(0.2 * RATE)
    rattle = mul(highpass(noise(0.2, seed), 900), decay_env(n, 0.055, 0.001))
    body = mul(osc('sine', sweep(240, 170, 0.2)), decay_env(n, 0.04, 0.001))
    return [0.8 * a + 0.6 * b for a, b in zip(lowpass(rattle, 7000), body)]


def hat(seed=2, seconds=0.05):
    n = int(seconds * RATE)
    return mul(highpass(noise(seconds, seed), 6000), decay_env(n, seconds * 0.3, 0.0005))


# ---------------------------------------------------------------- sound effects

def fx_button_click():
    n = int(0.07 * RATE)
    pop = mul(osc('sine', sweep(1500, 900, 0.07)), decay_env(n, 0.018, 0.001))
    tick = mul(highpass(noise(0.07, 11), 2000), decay_env(n, 0.004, 0.0005))
    return finish([a + 0.3 * b for a, b in zip(pop, tick)], 0.6)


def fx_carousel_click():
    # A wooden "tock" with a little upward blip: the carousel turns one step.
    n = int(0.12 * RATE)
    wood = mul(osc('sine', sweep(820, 560, 0.12)), decay_env(n, 0.03, 0.001))
    knock = mul(osc('sine', [2300] * n), decay_env(n, 0.008, 0.0005))
    buf = [a + 0.4 * b for a, b in zip(wood, knock)]
    add(buf, scale(bell(1320, 0.08, 0.03), 0.25), 0.03)
    return finish(buf, 0.6)


def fx_window_open():
    n = int(0.3 * RATE)
    air = lowpass(noise(0.3, 12), sweep(400, 4000, 0.3))
    env = envelope(n, 0.12, 0.05, 0.8, 0.13)
    buf = mul(air, env)
    add(buf, scale(tone('sine', sweep(300, 700, 0.3), env), 0.4))
    return finish(buf, 0.45)


def fx_player_jump():
    # A springy "boing" upward.
    secs = 0.2
    n = int(secs * RATE)
    freqs = [f * 2 ** (0.3 * math.sin(TAU * 28 * i / RATE) / 12) for i, f in enumerate(sweep(280, 820, secs))]
    buf = tone('pulse', freqs, envelope(n, 0.004, 0.05, 0.7, 0.08), cutoff=3000, duty=0.3)
    return finish(buf, 0.42)


def fx_enemy_jump():
    secs = 0.16
    n = int(secs * RATE)
    buf = tone('triangle', sweep(240, 560, secs), envelope(n, 0.004, 0.04, 0.6, 0.07))
    return finish(buf, 0.35)


def fx_shield_up():
    # A sparkling rising arpeggio with a soft pad under it.
    buf = silence(0.7)
    for k, note in enumerate((72, 76, 79, 84, 88)):
        add(buf, bell(midi(note), 0.35, 0.12), 0.06 * k, 0.5)
    n = int(0.6 * RATE)
    add(buf, tone('triangle', sweep(midi(60), midi(72), 0.6), envelope(n, 0.1, 0.1, 0.7, 0.3)), 0, 0.35)
    return finish(buf, 0.6)


def fx_shield_down():
    # Glass breaking: a bright noise crack and a falling whine.
    secs = 0.55
    n = int(secs * RATE)
    crack = mul(highpass(noise(secs, 13), 2500), decay_env(n, 0.07, 0.001))
    whine = tone('sine', sweep(1400, 250, secs), decay_env(n, 0.18))
    buf = [0.7 * a + 0.5 * b for a, b in zip(crack, whine)]
    for k, note in enumerate((96, 91, 93, 88)):
        add(buf, bell(midi(note), 0.12, 0.04), 0.03 + 0.05 * k, 0.2)
    return finish(buf, 0.6)


def fx_player_death():
    # A cartoon bonk, then a wobbling fall.
    secs = 0.75
    n = int(secs * RATE)
    bonk = mul(osc('sine', sweep(500, 120, 0.12)), decay_env(int(0.12 * RATE), 0.04, 0.001))
    freqs = [f * 2 ** (0.8 * math.sin(TAU * 9 * i / RATE) / 12) for i, f in enumerate(sweep(700, 110, secs))]
    fall = tone('square', freqs, envelope(n, 0.01, 0.1, 0.7, 0.25), cutoff=1800)
    buf = silence(secs + 0.05)
    add(buf, bonk, 0, 0.9)
    add(buf, fall, 0.05, 0.55)
    return finish(buf, 0.7)


def fx_enemy_death():
    # A pop and a short puff.
    secs = 0.3
    n = int(secs * RATE)
    pop = mul(osc('sine', sweep(600, 90, secs)), decay_env(n, 0.06, 0.001))
    puff = mul(lowpass(noise(secs, 14), 1800), decay_env(n, 0.05, 0.002))
    return finish([a + 0.6 * b for a, b in zip(pop, puff)], 0.5)


def fx_player_lose():
    # A sad descending "wah wah wah waaah".
    buf = silence(1.9)
    notes = ((67, 0.0, 0.32), (66, 0.36, 0.32), (65, 0.72, 0.32), (64, 1.08, 0.8))
    for k, (note, at, dur) in enumerate(notes):
        n = int(dur * RATE)
        freqs = steady(midi(note), dur, 0.35 if k == 3 else 0.1, 5.0, 0.1)
        env = envelope(n, 0.03, 0.1, 0.75, 0.12)
        wah = [600 + 1400 * (0.5 - 0.5 * math.cos(TAU * min(1.0, i / (0.25 * RATE)))) for i in range(n)]
        add(buf, lowpass(mul(osc('saw', freqs), env), wah), at, 0.8)
    return finish(buf, 0.6)


def fx_player_win():
    # A bright fanfare: a quick arpeggio up to a held major chord with sparkles.
    buf = silence(1.7)
    for k, note in enumerate((72, 76, 79)):
        add(buf, lead(midi(note), 0.14, 0), 0.11 * k, 0.5)
    for note in (72, 76, 79, 84):
        add(buf, lead(midi(note), 1.1, 0.12), 0.36, 0.3)
    add(buf, bass(midi(48), 1.1), 0.36, 0.6)
    for k, note in enumerate((96, 100, 103, 108)):
        add(buf, bell(midi(note), 0.3, 0.08), 0.4 + 0.08 * k, 0.15)
    return finish(buf, 0.65)


def fx_kill():
    # A punchy two-tone "ding-ding" for a knock-out banner.
    buf = silence(0.55)
    add(buf, bell(midi(84), 0.3, 0.1), 0, 0.6)
    add(buf, bell(midi(91), 0.45, 0.14), 0.1, 0.6)
    add(buf, kick(15), 0, 0.35)
    return finish(buf, 0.6)


def fx_progress_fill():
    # A rising, bubbling tone while the bar fills (1.2 s).
    secs = 1.2
    n = int(secs * RATE)
    freqs = [f * (1 + 0.04 * math.sin(TAU * 14 * i / RATE)) for i, f in enumerate(sweep(330, 990, secs))]
    env = envelope(n, 0.05, 0.05, 0.85, 0.08)
    trem = [0.75 + 0.25 * math.sin(TAU * 14 * i / RATE) for i in range(n)]
    buf = mul(tone('square', freqs, env, cutoff=2200, duty=0.4), trem)
    return finish(buf, 0.35)


def fx_coin():
    # The classic two-note coin "bling".
    buf = silence(0.3)
    add(buf, tone('square', steady(midi(83), 0.06), envelope(int(0.06 * RATE), 0.002, 0.02, 0.8, 0.01), 4000), 0, 0.5)
    n = int(0.24 * RATE)
    add(buf, tone('square', steady(midi(88), 0.24), decay_env(n, 0.08), 4000), 0.06, 0.5)
    return finish(buf, 0.42)


def fx_coins_countup():
    # A run of coin ticks climbing in pitch (1.5 s; cut short when the count is done).
    buf = silence(1.5)
    steps = 18
    for k in range(steps):
        note = 79 + (k * 12) // steps
        n = int(0.07 * RATE)
        add(buf, tone('square', steady(midi(note), 0.07), decay_env(n, 0.025), 4500, 0.25), k * 1.4 / steps, 0.45)
        add(buf, bell(midi(note + 12), 0.06, 0.02), k * 1.4 / steps, 0.15)
    return finish(buf, 0.5)


def fx_chest_open():
    # The chest lands, the lid pops and sparkles fly out.
    buf = silence(1.6)
    add(buf, kick(16), 0, 0.8)
    n = int(0.4 * RATE)
    add(buf, mul(lowpass(noise(0.4, 17), sweep(500, 5000, 0.4)), envelope(n, 0.3, 0.02, 0.9, 0.08)), 0.4, 0.35)
    add(buf, mul(osc('sine', sweep(300, 90, 0.15)), decay_env(int(0.15 * RATE), 0.05, 0.001)), 0.8, 0.7)
    add(buf, mul(highpass(noise(0.15, 18), 1500), decay_env(int(0.15 * RATE), 0.03, 0.001)), 0.8, 0.4)
    rnd = random.Random(19)
    for k in range(10):
        add(buf, bell(midi(rnd.choice((84, 88, 91, 96, 100))), 0.35, 0.1), 0.82 + 0.05 * k, 0.22)
    return finish(buf, 0.65)


def fx_free_gift():
    # A chest bursting into a shower of coins.
    buf = silence(2.2)
    add(buf, fx_chest_open(), 0, 0.9)
    coin = fx_coin()
    for k in range(6):
        add(buf, coin, 1.0 + 0.12 * k, 0.4)
    return finish(buf, 0.65)


def fx_unlock():
    # A new character: a drum roll into a big rising major flourish.
    buf = silence(2.0)
    for k in range(12):
        add(buf, snare(20 + k), 0.03 * k * 1.0 + 0.0, 0.15 + 0.04 * k)
    for k, note in enumerate((60, 64, 67, 72, 76, 79, 84)):
        add(buf, lead(midi(note), 0.12, 0), 0.4 + 0.06 * k, 0.35)
    for note in (72, 76, 79, 84):
        add(buf, lead(midi(note), 1.1, 0.15), 0.85, 0.25)
    add(buf, bass(midi(48), 1.1), 0.85, 0.6)
    add(buf, kick(21), 0.85, 0.7)
    for k, note in enumerate((96, 100, 103, 108, 103, 108)):
        add(buf, bell(midi(note), 0.3, 0.09), 0.9 + 0.09 * k, 0.15)
    return finish(buf, 0.65)


# ---------------------------------------------------------------- music

class Song:
    """Notes laid on a beat grid, rendered into one buffer; a looping song wraps its tails to the start."""

    def __init__(self, bpm, bars, loop):
        self.beat = 60.0 / bpm
        self.loop = loop
        self.buf = silence(bars * 4 * self.beat)

    def put(self, part, beat, gain):
        add(self.buf, part, beat * self.beat, gain, wrap=self.loop)

    def drums(self, bars, pattern, first_bar=0, seed=100):
        """pattern: a string per instrument of 16 steps per bar ('x' hit, '.' rest)."""
        hits = {'k': (kick, 0.75), 's': (snare, 0.5), 'h': (hat, 0.22)}
        for bar in range(first_bar, first_bar + bars):
            for inst, steps in pattern.items():
                make, gain = hits[inst]
                for step, c in enumerate(steps):
                    if c == 'x':
                        self.put(make(seed + bar * 16 + step), bar * 4 + step / 4.0, gain)

    def line(self, notes, instrument, gain, first_beat=0.0):
        """notes: (beat, length in beats, MIDI note) triples."""
        for beat, length, note in notes:
            self.put(instrument(midi(note), length * self.beat), first_beat + beat, gain)


# Chords as MIDI roots with major (M) or minor (m) thirds.
def triad(root, kind):
    return (root, root + (4 if kind == 'M' else 3), root + 7)


def comp(song, chords, beats_per_chord, gain, pattern=(0, 1, 1.5, 2, 3, 3.5)):
    """Marimba chord stabs on the given beats of each chord."""
    for c, (root, kind) in enumerate(chords):
        for b in pattern:
            if b >= beats_per_chord:
                continue
            for note in triad(root, kind):
                song.put(marimba(midi(note), 0.4), c * beats_per_chord + b, gain)


def walking_bass(song, chords, beats_per_chord, gain, eighths=False):
    step = 0.5 if eighths else 1.0
    for c, (root, kind) in enumerate(chords):
        third = 4 if kind == 'M' else 3
        figure = (0, 7, 12, 7) if not eighths else (0, 0, 12, 0, 7, 0, 12, third)
        k = 0
        b = 0.0
        while b < beats_per_chord:
            song.put(bass(midi(root - 24 + figure[k % len(figure)]), step * song.beat * 0.9), c * beats_per_chord + b, gain)
            b += step
            k += 1


def music_lobby():
    # A relaxed, bouncy loop: C Am F G twice, 8 bars at 116 bpm.
    song = Song(116, 8, loop=True)
    chords = [(60, 'M'), (57, 'm'), (53, 'M'), (55, 'M')] * 2
    comp(song, chords, 4, 0.12)
    walking_bass(song, chords, 4, 0.45)
    song.drums(8, {'k': 'x.......x.......', 's': '....x.......x...', 'h': '..x...x...x...x.'})
    melody = [
        (0, 1, 76), (1, 0.5, 79), (1.5, 0.5, 81), (2, 1, 79), (3, 1, 76),
        (4, 1, 72), (5, 0.5, 74), (5.5, 0.5, 76), (6, 2, 72),
        (8, 1, 77), (9, 0.5, 76), (9.5, 0.5, 74), (10, 1, 72), (11, 1, 69),
        (12, 1, 71), (13, 1, 74), (14, 2, 79),
        (16, 1, 76), (17, 0.5, 79), (17.5, 0.5, 81), (18, 1, 84), (19, 1, 81),
        (20, 1, 79), (21, 0.5, 76), (21.5, 0.5, 79), (22, 2, 76),
        (24, 1, 77), (25, 0.5, 81), (25.5, 0.5, 79), (26, 1, 77), (27, 1, 74),
        (28, 1, 74), (29, 1, 76), (30, 1, 74), (31, 1, 71),
    ]
    song.line(melody, lead, 0.28)
    return finish(song.buf, 0.42, loop=True)


MATCH_BPM = 144
MATCH_CHORDS = [(60, 'M'), (55, 'M'), (57, 'm'), (53, 'M')] * 2


def music_match_intro():
    # Two bars that wind up the match: a rising riff over a snare build, ending on the dominant.
    song = Song(MATCH_BPM, 2, loop=False)
    riff = [(b * 0.5, 0.45, n) for b, n in enumerate((60, 64, 67, 72, 62, 65, 69, 74, 64, 67, 71, 76))]
    song.line(riff, lead, 0.25)
    song.put(lead(midi(79), 1.8 * song.beat, 0.2), 6, 0.3)
    song.put(lead(midi(71), 1.8 * song.beat, 0.2), 6, 0.2)
    walking_bass(song, [(55, 'M'), (55, 'M')], 4, 0.45, eighths=True)
    song.drums(1, {'k': 'x...x...x...x...', 'h': 'x.x.x.x.x.x.x.x.'})
    song.drums(1, {'k': 'x.......x.......', 's': '..x.x.x.xxxxxxxx'}, first_bar=1)
    return finish(song.buf, 0.42, fade=0.02)


def music_match_loop():
    # An energetic 8-bar loop: C G Am F twice with a driving eighth-note bass.
    song = Song(MATCH_BPM, 8, loop=True)
    walking_bass(song, MATCH_CHORDS, 4, 0.45, eighths=True)
    comp(song, MATCH_CHORDS, 4, 0.1, pattern=(0.5, 1.5, 2.5, 3.5))
    song.drums(8, {'k': 'x...x...x...x...', 's': '....x.......x...', 'h': 'x.xxx.xxx.xxx.xx'})
    melody = [
        (0, 0.5, 72), (0.5, 0.5, 72), (1, 0.5, 79), (1.5, 0.5, 79), (2, 1, 76), (3, 1, 72),
        (4, 0.5, 74), (4.5, 0.5, 74), (5, 0.5, 79), (5.5, 0.5, 81), (6, 2, 79),
        (8, 0.5, 76), (8.5, 0.5, 76), (9, 0.5, 81), (9.5, 0.5, 84), (10, 1, 81), (11, 1, 76),
        (12, 0.5, 77), (12.5, 0.5, 76), (13, 0.5, 74), (13.5, 0.5, 72), (14, 2, 74),
        (16, 0.5, 72), (16.5, 0.5, 72), (17, 0.5, 79), (17.5, 0.5, 79), (18, 1, 84), (19, 1, 83),
        (20, 0.5, 81), (20.5, 0.5, 79), (21, 0.5, 78), (21.5, 0.5, 79), (22, 2, 83),
        (24, 0.5, 84), (24.5, 0.5, 83), (25, 0.5, 81), (25.5, 0.5, 79), (26, 1, 76), (27, 1, 72),
        (28, 0.5, 74), (28.5, 0.5, 76), (29, 0.5, 77), (29.5, 0.5, 74), (30, 2, 72),
    ]
    song.line(melody, lead, 0.26)
    return finish(song.buf, 0.42, loop=True)


# Clip name -> (maker, Vorbis quality). Music runs longer, so it takes the lowest quality.
CLIPS = {
    'Button_click': (fx_button_click, 0),
    'CharacterSelect_click': (fx_carousel_click, 0),
    'Window_open': (fx_window_open, 0),
    'PlayerJump': (fx_player_jump, 0),
    'EnemyJump': (fx_enemy_jump, 0),
    'ShieldUp': (fx_shield_up, 0),
    'ShieldDown': (fx_shield_down, 0),
    'PlayerDeath': (fx_player_death, 0),
    'EnemyDeath': (fx_enemy_death, 0),
    'PlayerLose': (fx_player_lose, 0),
    'PlayerWin': (fx_player_win, 0),
    'Kill': (fx_kill, 0),
    'ProgressBar_fill': (fx_progress_fill, 0),
    'Coin': (fx_coin, 0),
    'Coins_countup': (fx_coins_countup, 0),
    'Chest_open': (fx_chest_open, 0),
    'FreeGift': (fx_free_gift, 0),
    'Character_unlock': (fx_unlock, 0),
    'LobbyMusic': (music_lobby, -1),
    'GameMusic_Intro': (music_match_intro, -1),
    'GameMusic_Loop': (music_match_loop, -1),
}


def write_wav(path, samples):
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', max(-32767, min(32767, int(round(s * 32767))))) for s in samples))


def make(name, out_dir, keep_wav, oggenc):
    maker, quality = CLIPS[name]
    samples = maker()
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(out_dir if keep_wav else tmp, name + '.wav')
        write_wav(wav, samples)
        # A fixed stream serial keeps the files identical from build to build.
        subprocess.run([oggenc, '-Q', '--serial', '1', '-q', str(quality), '-o', os.path.join(out_dir, name + '.ogg'), wav], check=True)


def main(argv):
    if argv == ['--list']:
        print(';'.join(CLIPS))
        return 0
    if not argv or argv[0].startswith('-'):
        print(__doc__, file=sys.stderr)
        return 2
    out_dir = argv[0]
    keep_wav = '--wav' in argv
    oggenc = argv[argv.index('--oggenc') + 1] if '--oggenc' in argv else 'oggenc'
    only = argv[argv.index('--only') + 1:] if '--only' in argv else list(CLIPS)
    unknown = [n for n in only if n not in CLIPS]
    if unknown:
        print('Unknown clip: ' + ', '.join(unknown), file=sys.stderr)
        return 2
    os.makedirs(out_dir, exist_ok=True)
    for name in only:
        make(name, out_dir, keep_wav, oggenc)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
