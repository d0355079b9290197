#!/usr/bin/env python3
"""The art checks see what they are for: drawing cut by its frame, and runner parts that the
content places elsewhere than the art draws them."""

import copy
import json
import os
import sys
import unittest

from PIL import Image, ImageDraw

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import build_atlas  # noqa: E402
import characters  # noqa: E402
import edges  # noqa: E402


def beak(tip_x, alpha=255, size=(40, 36)):
    """A nose frame with a triangular beak whose tip reaches tip_x."""
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    ImageDraw.Draw(image).polygon([(4, 10), (tip_x, 18), (4, 26)], fill=(255, 160, 30, alpha))
    return image


class Cuts(unittest.TestCase):
    def test_drawing_at_an_edge_is_a_cut_unless_the_edge_is_open(self):
        cases = [
            # name, image, open edges, expected report
            ("beak with room", beak(34), set(), []),
            ("beak cut square", beak(45), set(), ["beak cut square (right)"]),
            ("faint antialiasing at the edge", beak(45, alpha=edges.ALPHA - 1), set(), []),
            ("seam of a part", beak(45), {"right"}, []),
            ("cut past a seam", beak(45), {"top"}, ["cut past a seam (right)"]),
        ]
        for name, image, allowed, expected in cases:
            with self.subTest(name):
                self.assertEqual(edges.cuts([(name, image, allowed)]), expected)

    def test_every_edge_is_open_on_a_nine_slice_or_full_bleed_frame_only(self):
        self.assertEqual(edges.open_edges("Interface", [40, 40, 40, 40], ()), edges.ALL)
        self.assertEqual(edges.open_edges("Flags", None, ()), edges.ALL)
        self.assertEqual(edges.open_edges("Characters", None, {"top"}), {"top"})

    def test_the_runners_seams_are_the_only_open_edges_of_their_parts(self):
        declared = build_atlas.declared_open_edges()
        self.assertEqual(declared["Chicken_Skin1_bodyTop"], {"bottom"})
        self.assertEqual(declared["Ghost_Mystery_bodyDown"], {"top"})
        self.assertNotIn("Chicken_Skin1_nose", declared)


class Placement(unittest.TestCase):
    def setUp(self):
        with open(build_atlas.CONTENT, encoding="utf-8") as f:
            self.content = json.load(f)

    def test_the_content_places_every_part_where_the_art_draws_it(self):
        self.assertEqual(characters.content_mismatches(self.content), [])

    def test_a_part_moved_or_resized_apart_from_its_art_is_reported(self):
        for field, value in (("size", [0.2, 0.12]), ("pos", [0.35, 0.5, 0])):
            with self.subTest(field):
                moved = copy.deepcopy(self.content)
                nose = next(b for b in moved["body"] if b["part"] == "nose")
                nose[field] = value
                found = characters.content_mismatches(moved)
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith("Nose "), found)


if __name__ == "__main__":
    unittest.main()
