#!/usr/bin/env bash
# The shells' completions of curvimo-cli, bash's through bash-completion and zsh's with the
# completion system's own commands standing in, each asked the same table of half-typed lines
# against the built program: the commands it lists, the methods and kinds, each method's own
# options, file names for -o, nothing to offer for a number or after "--".
# Usage: completion_check.sh CURVIMO_CLI COMPLETION_DIR
set -euo pipefail
program=$(realpath "$1") completions=$(realpath "$2")
fail() {
  echo "completion: $*" >&2
  exit 1
}
for tool in zsh; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
[ -f /usr/share/bash-completion/bash_completion ] ||
  fail "bash-completion is missing (scripts/setup.sh installs it)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The completed command is the built program, under the name the completions are for.
mkdir "$work/bin"
ln -s "$program" "$work/bin/curvimo-cli"
export PATH=$work/bin:$PATH

commands=$(curvimo-cli --help | awk 'listed { print $1 } /^commands:/ { listed = 1 }' | sort | paste -sd ' ')
[ -n "$commands" ] || fail "curvimo-cli lists no commands"

# A half-typed line (the cursor at its end) and what is offered, sorted; FILES for file names.
cases=(
  "curvimo-cli |$commands"
  "curvimo-cli tr|track"
  "curvimo-cli --v|--version"
  "curvimo-cli nosuchcommand |"
  "curvimo-cli zero |brent muller"
  "curvimo-cli zero brent cos(x)-x --m|--maxfn"
  "curvimo-cli zero muller cos(x)-x --m|"
  "curvimo-cli zero muller cos(x)-x --i|--itmax"
  "curvimo-cli zero --a 0 brent x --b 1 --max|--maxfn"
  "curvimo-cli integrate qag x --i|--irule"
  "curvimo-cli integrate qagp x --po|--points"
  "curvimo-cli integrate qag x --po|"
  "curvimo-cli compile --|--help --p"
  "curvimo-cli eval x --j|--json"
  "curvimo-cli eval x -h|-h"
  "curvimo-cli eval x --x |"
  "curvimo-cli eval --x 2 -- -|"
  "curvimo-cli format |GEN18_10 INT5 INT9 SCI10_3 SCI12_5 SCI15_8 SCI9_2"
  "curvimo-cli format I|INT5 INT9"
  "curvimo-cli format INT5 |"
  "curvimo-cli read |integer real"
  "curvimo-cli track |integral zero"
  "curvimo-cli track integral |qag qagp"
  "curvimo-cli track zero muller x --p 0:1:1 --it|--itmax"
  "curvimo-cli plot x --from |"
  "curvimo-cli plot x --from=|"
  "curvimo-cli plot x --from=0 --t|--to"
  "curvimo-cli plot x -o |FILES"
  "curvimo-cli track zero brent x --a 0 -o |FILES"
)

# bash: the function that `complete` names, given the words as bash splits them (an "=" is a
# word of its own).
cat >"$work/bash_cases.sh" <<EOF
source /usr/share/bash-completion/bash_completion
source "$completions/curvimo-cli.bash"
_filedir() { COMPREPLY=(FILES); }
function=\$(complete -p curvimo-cli | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
while IFS= read -r line; do
  COMP_WORDS=()
  for word in \$line; do
    while [[ \$word == *=* ]]; do
      COMP_WORDS+=("\${word%%=*}" "=")
      word=\${word#*=}
    done
    [ -n "\$word" ] && COMP_WORDS+=("\$word")
  done
  [[ \$line == *" " || \$line == *= ]] && COMP_WORDS+=("")
  COMP_CWORD=\$((\${#COMP_WORDS[@]} - 1)) COMP_LINE=\$line COMP_POINT=\${#line}
  COMPREPLY=()
  "\$function" curvimo-cli "\${COMP_WORDS[COMP_CWORD]}" "\${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "\${COMPREPLY[@]}" | sort -u | paste -sd ' '
done
EOF

# zsh: the function loaded as compinit loads it, with words, CURRENT and PREFIX as the completion
# system sets them and its commands replaced by ones that collect what they are given.
cat >"$work/zsh_cases.zsh" <<EOF
fpath=("$completions" \$fpath)
autoload -Uz _curvimo-cli
completed=()
compadd() { [[ \$1 == -- ]] && shift; completed+=("\$@"); }
_describe() { completed+=(\${\${(P)4}%%:*}); }
_files() { completed+=(FILES); }
compset() { [[ \$1 == -P ]] && PREFIX=\${PREFIX#\$~2}; }
while IFS= read -r line; do
  words=(\${=line})
  [[ \$line == *" " ]] && words+=("")
  CURRENT=\$#words PREFIX=\$words[-1] completed=()
  _curvimo-cli
  # What the typed prefix matches, as the completion system would keep.
  print -l -- \${(M)completed:#(FILES|\${(b)PREFIX}*)} | sort -u | paste -sd ' '
done
EOF

lines=$work/lines.txt
for case in "${cases[@]}"; do echo "${case%%|*}"; done >"$lines"
for shell in bash zsh; do
  if [ $shell = bash ]; then
    got=$(bash "$work/bash_cases.sh" <"$lines")
  else
    got=$(zsh -f "$work/zsh_cases.zsh" <"$lines")
  fi
  mapfile -t answers <<<"$got"
  for i in "${!cases[@]}"; do
    line=${cases[i]%%|*} expected=${cases[i]#*|}
    [ "${answers[i]-}" = "$expected" ] ||
      fail "$shell: '$line' offers '${answers[i]-}', not '$expected'"
  done
done
echo "completion: ${#cases[@]} lines completed alike by bash and zsh"
