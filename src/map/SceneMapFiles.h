// The map files of the solar-system scene, in loading order: a parent must come before its
// children.
#pragma once

constexpr int sceneMapFileCount = 14;
extern const char* const sceneMapFiles[sceneMapFileCount];
