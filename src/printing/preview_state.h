#pragma once
// The print preview's application-wide values: the scale and size of the
// sheet image, and whether the preview window is open. Header-only, so that
// loading a project can mark the preview closed without building on the
// printing library.

namespace Preview {

struct PreviewState {
    double dblPreviewScale = 0; // pixels per millimetre; 0 until the first preview
    double dblPageWidth = 0;    // the sheet image, twips
    double dblPageHeight = 0;
    // The preview window is open; the next rendering opens it when not.
    bool blPreviewActive = false;
};

inline PreviewState state;

inline void ResetState()
{
    state = PreviewState();
}

} // namespace Preview
