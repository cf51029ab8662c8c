"""The messages of the Octave modules and toolbox functions, by name and key (the texts as
they raise them, odd spellings included), taken from the core's operation catalogue through
``_sigmex.catalogue()``.  Messages that name the module in a fixed pattern are built where
they are raised; the bound on filter taps, which the catalogue leaves to the caller, is filled
in here.

>>> MESSAGES["CircSplit"]["length"]
'CircSplit requires dyadic length'
"""
from . import _sigmex

_TAP_BOUND = "at most %d taps"


def _text(message):
    """A message's text, the tap bound filled in where the catalogue leaves it open.

    >>> _text({"text": "f requires at most %d taps", "pattern": True})
    'f requires at most 2048 taps'
    """
    text = message["text"]
    if message["pattern"] and _TAP_BOUND in text:
        text = text.replace(_TAP_BOUND, _TAP_BOUND % _sigmex.max_filter_taps)
    return text


def _errors_by_key(catalogue):
    """{operation name: {key: text}} of every error message of every operation.

    >>> _errors_by_key([{"name": "M", "messages": [
    ...     {"key": "length", "text": "M requires dyadic length", "warning": False,
    ...      "pattern": False}]}])
    {'M': {'length': 'M requires dyadic length'}}
    """
    return {op["name"]: {m["key"]: _text(m) for m in op["messages"] if not m["warning"]}
            for op in catalogue}


MESSAGES = _errors_by_key(_sigmex.catalogue())
