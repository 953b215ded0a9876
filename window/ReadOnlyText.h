#pragma once

class QPlainTextEdit;

// Read-only text that the mouse selects and the keyboard or menu copies, but that never starts a
// drag of its text: a drag loop started from a box that takes no drop would hold the whole window.
void KeepFromDraggingText(QPlainTextEdit* text);
