#pragma once

class BView;
class BWindow;

/// Fills the window with the background view "view", which the window owns.
BView* AddDialogPanel(BWindow& window);
