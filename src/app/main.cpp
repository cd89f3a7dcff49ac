// Entry point of the viewer.
#include "app/Application.h"

int main(int argc, char** argv) {
    return runApplication(argc, argv);
}
