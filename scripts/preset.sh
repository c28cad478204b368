# Sourced by the other scripts: the CMake preset to use and its build folder.
PRESET=${PRESET:-release}
if [[ $PRESET == release ]]; then BUILD=$PWD/build; else BUILD=$PWD/build/$PRESET; fi
