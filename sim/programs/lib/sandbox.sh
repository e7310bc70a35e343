# Shared by the sandbox's platform programs (sourced, not run).
# Every program records each call in var/log/platform.log as its router name
# and its arguments, with sandbox paths shown as the router paths they stand for.

: "${ROUTER_ROOT:?the sandbox programs need ROUTER_ROOT}"

# log_call NAME ARG...: appends "NAME ARG ..." to the platform log.
log_call() {
    _line=$1
    shift
    for _arg in "$@"; do
        case $_arg in
            "$ROUTER_ROOT"/*) _arg=${_arg#"$ROUTER_ROOT"} ;;
        esac
        _line="$_line $_arg"
    done
    printf '%s\n' "$_line" >> "$ROUTER_ROOT/var/log/platform.log"
}

# init_pid: the pid of the sandbox init, or nothing when none is running.
init_pid() {
    _pid=$(cat "$ROUTER_ROOT/var/run/init.pid" 2>/dev/null) || return 0
    case $_pid in ''|*[!0-9]*) return 0 ;; esac
    [ "$(cat "/proc/$_pid/comm" 2>/dev/null)" = init ] && echo "$_pid"
    return 0
}
