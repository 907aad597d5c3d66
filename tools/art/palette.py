"""The game's shared palette: every generated picture draws from these colours so
that sprites, effects, tiles and the interface look like one game.

Pure white (255, 255, 255) is the resting colour key of most sheets and would
turn transparent, so the lightest colour here is an off-white. The tile key
(0, 117, 117) and the other keys of the interface images are never used as
drawing colours either.
"""

PALETTE = {
    # neutrals
    "black": (12, 10, 18),
    "ink": (30, 26, 42),
    "shadow": (52, 46, 70),
    "stone_dark": (74, 70, 92),
    "stone": (108, 104, 124),
    "stone_light": (148, 144, 160),
    "mist": (196, 194, 206),
    "white": (246, 242, 232),  # off-white: never pure white
    # warm
    "wood_dark": (72, 42, 30),
    "wood": (118, 72, 44),
    "wood_light": (166, 112, 66),
    "skin_dark": (196, 128, 96),
    "skin": (236, 180, 140),
    "gold_dark": (164, 116, 30),
    "gold": (226, 178, 58),
    "gold_light": (250, 224, 128),
    # reds
    "wine": (98, 22, 42),
    "red_dark": (150, 30, 44),
    "red": (212, 58, 52),
    "orange": (240, 128, 44),
    "flame": (252, 196, 84),
    # greens
    "moss_dark": (30, 62, 44),
    "moss": (52, 104, 58),
    "leaf": (96, 156, 70),
    "leaf_light": (164, 206, 98),
    # blues
    "night": (24, 30, 66),
    "blue_dark": (40, 58, 120),
    "blue": (66, 106, 184),
    "sky": (120, 170, 228),
    "ice": (190, 228, 246),
    # aquas (the aqua seal)
    "teal_dark": (22, 74, 88),
    "teal": (40, 144, 150),
    "aqua": (118, 218, 208),
    # purples
    "violet_dark": (58, 28, 86),
    "violet": (108, 58, 150),
    "lilac": (170, 124, 206),
    "rose": (232, 124, 164),
}

# Colour keys that must never appear as a drawing colour.
KEY_WHITE = (255, 255, 255)
KEY_TILES = (0, 117, 117)
