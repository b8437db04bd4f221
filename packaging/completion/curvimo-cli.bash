# bash completion of curvimo-cli: its commands, their methods and kinds, and their options. They
# are read from the usage lines of the program being completed, so that they are always its own.

# The usage of COMMAND as PROGRAM prints it, one alternative a line ("zero brent FORMULA ...").
_curvimo_cli_usages() {
  local usage
  usage=$("$1" "$2" --help 2>/dev/null) || return 0
  usage=${usage#usage: curvimo-cli }
  printf '%s\n' "${usage// | $2 /$'\n'$2 }"
}

# Reads one usage alternative into the caller's `slots` (the words before the first option: the
# command, its methods or kinds, placeholders such as FORMULA), `flags` and `valued` (options
# that take a value, each with its placeholder as "--name PLACEHOLDER").
_curvimo_cli_read_usage() {
  local -a tokens
  read -r -a tokens <<<"$1"
  slots=() flags=() valued=()
  local i token word next options=""
  for ((i = 0; i < ${#tokens[@]}; i++)); do
    token=${tokens[i]}
    word=${token#"${token%%[!\[]*}"}
    word=${word%%]*}
    if [[ $word == -* ]]; then
      options=1
      next=${tokens[i + 1]-}
      next=${next#\[}
      if [[ $token != *] && -n $next && $next != -* && $next != "|" ]]; then
        valued+=("$word ${next%%]*}")
        ((i++))
      else
        flags+=("$word")
      fi
    elif [[ -z $options && $token != \[* && $token != "|" ]]; then
      slots+=("$word")
    fi
  done
}

# Whether a slot is literal words to offer (brent|muller, real|integer, zero, the format kinds)
# rather than a placeholder for the user to fill (FORMULA, VALUE).
_curvimo_cli_literal() {
  [[ $1 == *"|"* || ($1 == *[a-z]* && $1 != *[A-Z]*) ]]
}

_curvimo_cli() {
  local cur prev words cword split
  _init_completion -s || return
  local program=${words[0]}

  if ((cword == 1)); then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W '--help -h --version' -- "$cur"))
    else
      local commands
      commands=$("$program" --help 2>/dev/null |
        awk 'listed { print $1 } /^commands:/ { listed = 1 }')
      COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    fi
    return
  fi

  local -a alternatives slots flags valued
  mapfile -t alternatives < <(_curvimo_cli_usages "$program" "${words[1]}")

  # The words typed so far, read against each alternative: one whose method or kind differs from
  # the one typed drops out; the others give the options and what the next slot takes.
  local alternative word option slot value_of operand ended fits i offered="" files=""
  for alternative in "${alternatives[@]}"; do
    _curvimo_cli_read_usage "$alternative"
    value_of="" operand=1 ended="" fits=1
    for ((i = 2; i < cword; i++)); do
      word=${words[i]}
      if [[ -n $value_of ]]; then
        value_of=""
      elif [[ -z $ended && $word == -- ]]; then
        ended=1
      elif [[ -z $ended && $word == -?* ]]; then
        for option in "${valued[@]}"; do
          [[ ${option%% *} == "$word" ]] && value_of=$option
        done
      else
        slot=${slots[operand++]-}
        _curvimo_cli_literal "$slot" && [[ "|$slot|" != *"|$word|"* ]] && fits=""
      fi
    done
    [[ -n $fits ]] || continue
    # --name=VALUE: the value of --name is being typed.
    if [[ -n $split ]]; then
      for option in "${valued[@]}"; do
        [[ ${option%% *} == "$prev" ]] && value_of=$option
      done
    fi

    if [[ -n $value_of ]]; then
      [[ ${value_of#* } == FILE* ]] && files=1
    elif [[ -z $ended && $cur == -* ]]; then
      for option in "${flags[@]}" "${valued[@]}"; do offered+=" ${option%% *}"; done
      offered+=" --help -h"
    else
      slot=${slots[operand]-}
      _curvimo_cli_literal "$slot" && offered+=" ${slot//|/ }"
    fi
  done

  if [[ -n $files ]]; then
    _filedir
  elif [[ -n $offered ]]; then
    COMPREPLY=($(compgen -W "$offered" -- "$cur"))
  fi
}
complete -F _curvimo_cli curvimo-cli
