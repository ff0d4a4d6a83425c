"""Turns the text sources under assets/ into the files that the game loads."""
