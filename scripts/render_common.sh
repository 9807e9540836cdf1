# What the scripts that render the README's pictures share; sourced by them after they
# set `here`, `build` (the default build directory) and, where the build directory must
# be configured, `configure` (CMake's arguments for it).
#
#   render_arguments SCRIPT TOOL-OPTION ARG...
#       reads --check, TOOL-OPTION PROGRAM, --pngcompare PROGRAM and --build DIR into
#       check (0 or 1), tool, pngcompare and build.
#   render_build_tools TOOL-TARGET
#       builds in $build the programs that were not given: the tool, and
#       palmora-pngcompare for --check.
#   render_compare COMMITTED FRESH SCRIPT
#       fails, naming the script that renders it again, when the committed picture shows
#       other pixels than the fresh one (palmora-pngcompare: the bytes may differ with
#       another zlib).

check=0
tool=
pngcompare=
configure=()

render_arguments() {
  local script=$1 option=$2
  shift 2
  while [ $# -gt 0 ]; do
    case "$1" in
      --check) check=1 ;;
      --pngcompare) pngcompare=$2; shift ;;
      --build) build=$2; shift ;;
      "$option") tool=$2; shift ;;
      *) echo "$script: unknown argument $1" >&2; exit 2 ;;
    esac
    shift
  done
}

render_build_tools() {
  local targets=()
  [ -n "$tool" ] || targets+=("$1")
  [ -n "$pngcompare" ] || [ "$check" = 0 ] || targets+=(palmora-pngcompare)
  [ ${#targets[@]} -gt 0 ] || return 0
  if [ ${#configure[@]} -gt 0 ]; then
    cmake -S "$here" -B "$build" -G Ninja "${configure[@]}" >/dev/null
  fi
  cmake --build "$build" --target "${targets[@]}" >/dev/null
}

render_compare() {
  if ! "$pngcompare" "$1" "$2"; then
    echo "${1#"$here"/} is stale: run scripts/$3" >&2
    return 1
  fi
}
