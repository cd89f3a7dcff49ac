// Storage and initial values of the viewer's own state.
#include "viewer/ViewerState.h"

ViewerState viewerState;

void resetViewerState() {
    viewerState = ViewerState();
}
