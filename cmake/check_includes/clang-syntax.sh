#!/bin/sh
# The compiler launcher of check_includes: runs the command with clang (the first argument) in
# place of the build's compiler (the second).
clang="$1"
shift 2
exec "$clang" "$@"
