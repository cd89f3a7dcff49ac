// The ids of the viewer's interface elements, in one place. A dialog's controls are looked up
// inside their own window, so each dialog has a block of its own; the windows and the captions
// that are looked up from the root are unique in the whole interface. The command buttons take
// idFirstCommandButton plus their row in the command table (viewer/Commands), and the
// navigation's own elements (the Find field, the overlay) number from 1200 (nav/NavPanel.h).
#pragma once

#include <irrlicht.h>

enum ElementId : irr::s32 {
    // Every dialog's confirming and cancelling buttons.
    idDialogConfirm = 1,
    idDialogCancel,

    // The Options dialog's controls.
    idDriverCombo,
    idResolutionCombo,
    idFullscreenCheck,
    idAntialiasCheck,
    idVsyncCheck,
    idBackgroundCheck,
    idQualityScrollBar,
    idQualityLabel,
    idShadowsCheck,
    idLightTimeCheck,

    // The date dialog's controls.
    idDateEdit,
    idDateError,

    // The Events window's controls.
    idEventsFilter,
    idEventsList,
    idEventsStatus,

    // The place dialog's controls.
    idPlaceEdit,
    idPlaceError,

    // The Tours window's list.
    idToursList,

    // Windows and captions.
    idCameraWindow = 100,
    idOptionsWindow,
    idDateWindow,
    idSysInfoWindow,
    idTimeZoneText,
    idTimeStateText,
    idMouseLookText,
    idEventsWindow,
    idBannerImage,
    idTimePanel,
    idFactsPanel,
    idMessageScrollBar, // a message box taller than the window scrolls its text
    idPlaceWindow,
    idToursWindow,
    idTourCaption, // a tour's caption, and its shadow under it
    idTourShadow,

    idFirstCommandButton = 500,
};
