#pragma once

/// F(n): the seconds that n bare, blocking request/reply exchanges of 2 KB take between two
/// processes over a Unix socket pair. It is the unit in which anything that talks to a server is
/// judged. Each call measures it anew, so that it sees the machine as the figure beside it did.
double ExchangeSeconds(int count);
