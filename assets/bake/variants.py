"""Lets one XML source stand for several: per side, per language or per number.

    data-each="side n=1,2,3"   repeats the element for every combination; on the root, makes several files
    data-each="n=0..9"         a range of whole numbers, both ends included
    data-each="n:face=1:0,2:4" several names that step together
    <group data-each="...">    repeats its children alone, such as a property list's key and value
    data-if="lang == 'cn'"     keeps the element only where the expression holds
    {main}, {49 + 98 * n}      in any attribute or text, the value of the expression

"side" and "lang" need no values: they run through SIDES and LANGUAGES.
"""

import functools
import itertools
import math
import re
from xml.etree.ElementTree import Element

_RED = dict(side="red", Side="Red", side0=0, side1=1, turn=0,
            main="#f65a54", edge="#9c1f32", light="#ffa08c", deep="#d8343f", pale="#ffe3de")
_BLUE = dict(side="blue", Side="Blue", side0=1, side1=2, turn=180,
             main="#35a3f0", edge="#134a91", light="#8fdcff", deep="#1c72cf", pale="#d3ecff")
SIDES = [dict(own, rival=other["side"], **{f"rival_{key}": value for key, value in other.items()})
         for own, other in ((_RED, _BLUE), (_BLUE, _RED))]
LANGUAGES = [dict(lang="cn", font="Noto Sans CJK SC"),
             dict(lang="en", font="Quicksand"),
             dict(lang="jp", font="Noto Sans CJK JP")]

_FUNCTIONS = {"__builtins__": {}, "abs": abs, "min": min, "max": max, "sqrt": math.sqrt,
              "sin": lambda degrees: math.sin(math.radians(degrees)),
              "cos": lambda degrees: math.cos(math.radians(degrees))}


def expand(element: Element, values: dict | None = None) -> list[Element]:
    """The copies that an element stands for, with everything inside them filled in."""
    copies = []
    for combination in itertools.product(*map(_axis, element.get("data-each", "").split())):
        scope = dict(values or {})
        for step in combination:
            scope.update(step)
        if not _evaluate(element.get("data-if", "True"), scope):
            continue
        attributes = {key: _fill(text, scope) for key, text in element.items() if key not in ("data-each", "data-if")}
        result = Element(element.tag, attributes)
        result.text, result.tail = _fill(element.text, scope), _fill(element.tail, scope)
        for child in element:
            result.extend(expand(child, scope))
        copies.extend(result if result.tag == "group" else [result])
    return copies


def _axis(word: str) -> list[dict]:
    if word in ("side", "lang"):
        return SIDES if word == "side" else LANGUAGES
    names, _, listed = word.partition("=")
    if span := re.fullmatch(r"(-?\d+)\.\.(-?\d+)", listed):
        return [{names: number} for number in range(int(span[1]), int(span[2]) + 1)]
    return [dict(zip(names.split(":"), map(_literal, step.split(":")), strict=True)) for step in listed.split(",")]


def _literal(text: str):
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    return float(text) if re.fullmatch(r"-?\d*\.\d+", text) else text


@functools.cache
def _compiled(expression: str):
    return compile(expression.strip(), expression, "eval")


def _evaluate(expression: str, scope: dict):
    return eval(_compiled(expression), _FUNCTIONS, scope)


def _fill(text: str | None, scope: dict) -> str | None:
    def value(match):
        result = _evaluate(match[1], scope)
        return f"{round(result, 4):g}" if isinstance(result, float) else str(result)

    return text and re.sub(r"\{([^{}]+)\}", value, text)
