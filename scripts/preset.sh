# Sourced by the other scripts: the CMake preset to use and its build folder. Only the release build lies in build/
# itself, so that the warnings as errors of CI (preset ci) and of the debug builds never reach it.
PRESET=${PRESET:-release}
if [[ $PRESET == release ]]; then BUILD=$PWD/build; else BUILD=$PWD/build/$PRESET; fi
