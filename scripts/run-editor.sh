#!/usr/bin/env bash
# Starts the editor from the build's program folder.
set -euo pipefail
build_dir=${1:-build}
editor="$build_dir/bin/TolvaneStudio"
if [ ! -x "$editor" ]; then
    echo "TolvaneStudio is not built yet: this checkout has no editor program."
    echo "Everything else was built into $build_dir/bin."
    exit 0
fi
cd "$build_dir/bin"
exec ./TolvaneStudio "$@"
