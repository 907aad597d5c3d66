"""Procedural generators of the game's 39 effect sheets (see tools/art/make_effects.py)."""
