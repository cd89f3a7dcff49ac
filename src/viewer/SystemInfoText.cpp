// Gathering and formatting the System Information figures.
#include "viewer/SystemInfoText.h"

#include "base/AppContext.h"
#include "base/EngineAdaptation.h"
#include "map/ObjectLookup.h"

#include <cwchar>

using namespace irr;

namespace {

constexpr u32 maxTextLength = 1023;

} // namespace

core::stringw formatSystemInformation(const SystemFigures& figures) {
    wchar_t processor[32] = L"unknown";
    if (figures.processorSpeedKnown)
        swprintf(processor, 32, L"%u MHz", figures.processorMHz);
    wchar_t memory[64] = L"unknown";
    if (figures.memoryKnown)
        swprintf(memory, 64, L"%u Mb / %u Mb", figures.availableMegabytes, figures.totalMegabytes);
    wchar_t numbers[64];
    swprintf(numbers, 64, L"FPS:  %u\nPOLYGONS DRAWN:  %u\n", figures.framesPerSecond,
             figures.primitivesDrawn);

    // Assembled piece by piece: the renderer name and the OS version are of any length.
    core::stringw text = numbers;
    text += L"RENDERER:  ";
    text += figures.rendererName;
    text += L"\nPROCESSOR SPEED:  ";
    text += processor;
    text += L"\nMEMORY AVAILABLE:  ";
    text += memory;
    text += L"\nOS VERSION:  ";
    text += widenText(figures.osVersion);
    if (text.size() > maxTextLength)
        text = text.subString(0, maxTextLength);
    return text;
}

SystemFigures querySystemFigures() {
    SystemFigures figures{};
    video::IVideoDriver* driver = appContext.driver;
    figures.framesPerSecond = static_cast<u32>(driver->getFPS());
    figures.primitivesDrawn = driver->getPrimitiveCountDrawn(0);
    figures.rendererName = driver->getName();
    IOSOperator* os = appContext.osOperator;
    figures.processorSpeedKnown = os && os->getProcessorSpeedMHz(&figures.processorMHz);
    figures.memoryKnown =
        systemMemoryMegabytes(os, figures.totalMegabytes, figures.availableMegabytes);
    figures.osVersion = operatingSystemVersion(os);
    return figures;
}
