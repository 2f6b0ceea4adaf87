#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Tallymarker needs on Debian 12, builds it and runs it, its tests, sanitizers,
# fuzzer or benchmarks. See ./setup.sh --help.
set -euo pipefail

# Relative paths given to the calculator are meant from where the user stands, so remember it.
CALLER_DIR=$PWD
ROOT=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
cd "$ROOT"

# Everything later work needs, so a machine is set up once.
PACKAGES=(
  # build tools
  cmake ninja-build g++ clang clang-format clang-tidy pkg-config
  # Qt 6 (Widgets, Network and Test are in qt6-base-dev) and the keyring binding
  qt6-base-dev qt6-base-dev-tools libgl-dev qtkeychain-qt6-dev
  # the translations: qt_add_translations (qt6-tools-dev), lupdate and lrelease (qt6-l10n-tools),
  # lprodump (qt6-tools-dev-tools), and Qt's own texts in other languages
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
  # tallymarker-eval's prompt, line editing and history at a terminal
  libreadline-dev
  # the captions are measured in Liberation's fonts; the program reads fontconfig's configuration
  fonts-liberation libfontconfig-dev
  # Chinese and Japanese characters, so that their captions are measured in a real font
  fonts-wqy-microhei
  # unit tests and micro-benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # sanitizer and fuzzer runtimes
  libclang-rt-14-dev llvm
  # end-to-end tests under a virtual display
  xvfb xauth xdotool trayer openbox x11-utils xclip wmctrl python3
  # keyring tests; the accessibility bus for the keyboard and screen reader tests
  gnome-keyring dbus-x11 libsecret-tools at-spi2-core
  # benchmarks
  bc hyperfine
  # desktop file and metadata validation, the man page check
  desktop-file-utils appstream
  # the Debian package: cpack -G DEB runs dpkg-shlibdeps, dpkg-buildflags gives the hardening
  # flags, and lintian checks the package
  dpkg-dev file groff-base man-db lintian
  # the pictures and the program icon's PNGs, drawn from their SVG at build time
  librsvg2-bin
  # the desktop's opener for the documents, web addresses and mail links (xdg-open)
  xdg-utils
)

# Only for `./setup.sh test`: the screen reader its end-to-end test listens to (64 packages).
TEST_PACKAGES=(orca)

JOBS=$(nproc)

usage() {
  cat <<'EOF'
Usage: ./setup.sh COMMAND [ARGS...]

Installs missing Debian packages (through sudo when not root), builds, then:

  run [ARGS...]    starts the calculator window build/bin/tallymarker on your
                   desktop (ARGS go to Qt, e.g. -platform offscreen)
  test             runs every test of the Release build in build/ (installs Orca
                   first, for the screen reader test)
  sanitize         builds build-asan/ (Debug, ASan+UBSan) and runs the tests there
  tsan             builds build-tsan/ (ThreadSanitizer) and runs the tests of
                   the kept session and its reading thread there
  tidy             runs clang-tidy (.clang-tidy) over the sources of build/
  fuzz [SECONDS]   builds build-fuzz/, fuzzes the engine for SECONDS (default 60),
                   the session file's reader for a quarter of that, and the
                   start's prepared session against that reader for a quarter
  bench            runs the benchmark comparison bench/compare
  --help           shows this text

With TALLYMARKER_WERROR=ON in the environment (as CI runs it), every build
treats the compiler's warnings as errors.
EOF
}

log() { printf '==> %s\n' "$*" >&2; }
die() { printf 'setup.sh: %s\n' "$*" >&2; exit 1; }

# install_packages PACKAGE...: those that are missing.
install_packages() {
  local missing=() pkg status
  for pkg in "$@"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$pkg")
  done
  ((${#missing[@]} == 0)) && return 0

  # stdin stays free for the calculator when expressions are piped into `run`.
  local install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}")
  if ((EUID == 0)); then
    log "Installing missing packages: ${missing[*]}"
    apt-get update </dev/null >&2
    "${install[@]}" </dev/null >&2
  elif command -v sudo >/dev/null 2>&1; then
    log "Installing missing packages through sudo: ${missing[*]}"
    sudo apt-get update </dev/null >&2
    sudo "${install[@]}" </dev/null >&2
  else
    {
      echo "setup.sh: these Debian packages are missing: ${missing[*]}"
      echo "setup.sh: sudo is not available; as root, run:"
      echo "apt-get install -y --no-install-recommends ${missing[*]}"
    } >&2
    exit 1
  fi
}

# configure DIR [CMAKE ARGS...]: only when the tree is new, its last configure broke off or
# TALLYMARKER_WERROR asks for another value than it was built with; afterwards ninja re-runs CMake by
# itself when a CMakeLists.txt changes.
configure() {
  local dir=$1
  shift
  local werror=()
  if [[ -n ${TALLYMARKER_WERROR:-} ]]; then
    werror=(-DTALLYMARKER_WERROR="$TALLYMARKER_WERROR")
  fi
  if [[ ! -f $dir/CMakeCache.txt || ! -f $dir/build.ninja ]] ||
    { [[ -n ${TALLYMARKER_WERROR:-} ]] && ! grep -qx "TALLYMARKER_WERROR:BOOL=$TALLYMARKER_WERROR" "$dir/CMakeCache.txt"; }; then
    log "Configuring $dir"
    cmake -S . -B "$dir" -G Ninja "$@" "${werror[@]}" >&2
  fi
}

build_release() {
  configure build -DCMAKE_BUILD_TYPE=Release
  log "Building build/"
  cmake --build build -j"$JOBS" >&2
}

cmd_run() {
  build_release
  [[ -x build/bin/tallymarker ]] || die "the build made no build/bin/tallymarker"
  if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} && " $* " != *" -platform "* ]]; then
    die "there is no display to show the window on: run this from a desktop session (or under Xvfb)"
  fi
  cd "$CALLER_DIR"
  exec "$ROOT/build/bin/tallymarker" "$@"
}

cmd_test() {
  build_release
  ctest --test-dir build --output-on-failure -j"$JOBS"
}

cmd_sanitize() {
  CC=gcc CXX=g++ configure build-asan -DCMAKE_BUILD_TYPE=Debug -DTALLYMARKER_SANITIZE=ON -DTALLYMARKER_BENCH=OFF
  log "Building build-asan/"
  cmake --build build-asan -j"$JOBS" >&2
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$JOBS" -LE bench
}

# The tests whose code runs on more than one thread: the kept session read ahead of the window.
TSAN_TARGETS=(session_file_tests session_prefetch_tests shell_session_end_tests shell_session_tests)
cmd_tsan() {
  CC=gcc CXX=g++ configure build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYMARKER_TSAN=ON -DTALLYMARKER_BENCH=OFF
  log "Building build-tsan/ (${TSAN_TARGETS[*]})"
  cmake --build build-tsan -j"$JOBS" --target "${TSAN_TARGETS[@]}" >&2
  TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$ROOT/tests/tsan.supp" \
    ctest --test-dir build-tsan --output-on-failure -j"$JOBS" -R '^(shell_session_|Session(File|Format|Prefetch))'
}

cmd_tidy() {
  build_release
  log "Running clang-tidy over build/compile_commands.json"
  # Only the repository's own sources: the generated moc and resource files are Qt's.
  # The compile commands are GCC's: clang does not know some of its warning options.
  run-clang-tidy -quiet -j "$JOBS" -p build -extra-arg=-Wno-unknown-warning-option \
    "^$ROOT/(bench|cli|documents|engine|fuzz|shell|tests|toolkit|ui)/"
}

cmd_fuzz() {
  local seconds=${1:-60}
  CC=clang CXX=clang++ configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYMARKER_FUZZ=ON \
    -DTALLYMARKER_TESTS=OFF -DTALLYMARKER_BENCH=OFF
  log "Building build-fuzz/ (tallymarker-fuzz, tallymarker-session-fuzz, tallymarker-prepared-session-fuzz)"
  cmake --build build-fuzz -j"$JOBS" --target tallymarker-fuzz tallymarker-session-fuzz \
    tallymarker-prepared-session-fuzz >&2

  # libFuzzer adds new inputs to the corpus it is given; keep the seeds in the repository untouched.
  # Global, not local: the EXIT trap runs after this function has returned.
  FUZZ_CORPUS=$(mktemp -d "${TMPDIR:-/tmp}/tallymarker-corpus.XXXXXX")
  trap 'rm -rf -- "$FUZZ_CORPUS"' EXIT
  mkdir "$FUZZ_CORPUS"/engine "$FUZZ_CORPUS"/session "$FUZZ_CORPUS"/prepared
  if [[ -d fuzz/corpus ]]; then
    cp -R fuzz/corpus/. "$FUZZ_CORPUS"/engine/
  fi
  if [[ -d fuzz/session-corpus ]]; then
    cp -R fuzz/session-corpus/. "$FUZZ_CORPUS"/session/
  fi
  log "Fuzzing the engine for $seconds s (crash inputs are written to $ROOT)"
  build-fuzz/bin/tallymarker-fuzz "$FUZZ_CORPUS"/engine -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=4096
  # The session reader is small; a quarter of the time covers it.
  local session_seconds=$(((seconds + 3) / 4))
  log "Fuzzing the session file's reader for $session_seconds s"
  build-fuzz/bin/tallymarker-session-fuzz "$FUZZ_CORPUS"/session -max_total_time="$session_seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=8192 -dict=fuzz/session.dict
  # The start's own path from the file into the window's storage, starting from what the reader's
  # run found, against the copying reader. Its session file lies under TMPDIR, here the corpus
  # folder, so even a crash leaves nothing behind.
  log "Fuzzing the prepared session against the reader for $session_seconds s"
  TMPDIR=$FUZZ_CORPUS build-fuzz/bin/tallymarker-prepared-session-fuzz "$FUZZ_CORPUS"/prepared "$FUZZ_CORPUS"/session \
    -max_total_time="$session_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 -dict=fuzz/session.dict
}

cmd_bench() {
  build_release
  if [[ -x bench/compare ]]; then
    exec bench/compare "$@"
  elif [[ -e bench/compare ]]; then
    die "bench/compare is not executable"
  else
    log "There is no bench/compare yet; nothing to compare."
  fi
}

main() {
  local cmd=${1:-}
  case $cmd in
    "" | -h | --help | help)
      usage
      return 0
      ;;
    run | test | sanitize | tsan | tidy | fuzz | bench) shift ;;
    *)
      printf 'setup.sh: unknown command: %s\n\n' "$cmd" >&2
      usage >&2
      exit 2
      ;;
  esac
  # Argument mistakes are reported before anything is installed or built.
  if [[ $cmd == fuzz ]]; then
    (($# <= 1)) || die "fuzz takes at most one argument (SECONDS)"
    [[ ${1:-60} =~ ^[1-9][0-9]*$ ]] || die "fuzz: SECONDS must be a positive whole number, not '$1'"
  fi
  if [[ ($cmd == test || $cmd == sanitize || $cmd == tsan || $cmd == tidy) && $# -gt 0 ]]; then
    die "$cmd takes no arguments"
  fi
  install_packages "${PACKAGES[@]}"
  if [[ $cmd == test ]]; then
    install_packages "${TEST_PACKAGES[@]}"
  fi
  "cmd_$cmd" "$@"
}

main "$@"
