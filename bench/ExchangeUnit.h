#pragma once

/// F(n): the seconds that n bare, blocking request/reply exchanges of 2 KB take between two
/// processes over a Unix socket pair. It is measured once per run, on first use, and is the unit in
/// which anything that talks to a server is judged.
double ExchangeSeconds(int count);
