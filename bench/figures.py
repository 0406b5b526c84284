# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Figures for bench/run: lists of numbers reduced to median, min and max
and held against a threshold, and the table they make."""

ROW = "%-42s %10s %10s %10s   %-18s %s"


def stats(values):
    """(median, min, max) of a list of numbers; None for an empty one."""
    v = sorted(values)
    if not v:
        return None
    n = len(v)
    median = v[(n - 1) // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2
    return median, v[0], v[-1]


def ratios(a, b=None, divisor=None):
    """Each value of a over the same one of b, or over divisor, to 4 places
    as the raw files keep them."""
    if divisor is not None:
        return [round(x / divisor, 4) for x in a]
    return [round(x / y, 4) for x, y in zip(a, b)]


class Table:
    def __init__(self):
        self.rows = []
        self.missed = False

    def figure(self, name, values, stat, limit, fmt="%.2f"):
        """A row of the table. `stat` names what the verdict reads: median,
        max, or absmax (the largest distance from 0); `limit` is written as
        the table shows it ("0.90"). With limit None the row only informs."""
        found = stats(values)
        if found is None:
            self.rows.append(ROW % (name, "-", "-", "-", "%s <= %s" % (stat, limit), "NO DATA"))
            self.missed = True
            return
        med, low, high = found
        value = {"median": med, "max": high, "absmax": max(abs(low), abs(high))}[stat]
        rule = verdict = ""
        if limit is not None:
            rule = "|min|,|max| <= %s" % limit if stat == "absmax" else "%s <= %s" % (stat, limit)
            verdict = "ok" if value <= float(limit) else "MISSED"
            self.missed = self.missed or verdict != "ok"
        self.rows.append(ROW % (name, fmt % med, fmt % low, fmt % high, rule, verdict))

    def text(self):
        return "\n".join([ROW % ("figure", "median", "min", "max", "threshold", "verdict")]
                         + self.rows)
