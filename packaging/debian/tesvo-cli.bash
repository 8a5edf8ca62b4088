# bash completion for tesvo-cli: its commands, each command's options, the values of --port,
# --backend and --only, and HEX files for the file arguments.

_tesvo_cli_options() {
  case $1 in
    '') echo "-h --help --version --quiet --ini" ;;
    devices) echo "-h --help --json" ;;
    dump | convert) echo "-h --help --device" ;;
    id) echo "-h --help --port --backend --sim --sim-file --json" ;;
    write) echo "-h --help --port --backend --device --sim --sim-file --force --osccal --only --yes --json" ;;
    erase) echo "-h --help --port --backend --device --sim --sim-file --force --osccal --json" ;;
    verify | read | osccal) echo "-h --help --port --backend --device --sim --sim-file --force --json" ;;
    doctor) echo "-h --help --port --backend --probe --json" ;;
    config) echo "-h --help --word --device --gpasm --json" ;;
  esac
}

_tesvo_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local commands="devices dump convert id write verify read erase osccal doctor config"
  local command="" i
  for ((i = 1; i < COMP_CWORD; i++)); do
    case ${COMP_WORDS[i]} in
      --ini) ((i++)) ;;
      -*) ;;
      *) command=${COMP_WORDS[i]}; break ;;
    esac
  done

  COMPREPLY=()
  case $prev in
    --ini | --sim-file)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return ;;
    --port)
      mapfile -t COMPREPLY < <(compgen -W "LPT1 LPT2 LPT3 COM1 COM2 COM3 COM4 ftdi:0 gpio:gpiochip0" -- "$cur")
      return ;;
    --backend)
      mapfile -t COMPREPLY < <(compgen -W "direct device ftdi gpio simulator" -- "$cur")
      return ;;
    --only)
      mapfile -t COMPREPLY < <(compgen -W "program data config" -- "$cur")
      return ;;
    --device | --sim | --osccal | --word)
      return ;;
  esac

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$(_tesvo_cli_options "$command")" -- "$cur")
  elif [[ -z $command ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
  else
    mapfile -t COMPREPLY < <(compgen -f -X '!*.[hH][eE][xX]' -- "$cur"; compgen -d -- "$cur")
  fi
}

complete -F _tesvo_cli tesvo-cli
