# Sourced, from the repository root, by fuzz/build.sh and the fuzz scripts:
# the one list of fuzz targets (fuzz/targets.txt) and their seed corpora.

# fuzz_targets: the names of the fuzz targets, one a line.
fuzz_targets() {
    awk '!/^#/ && NF {print $1}' fuzz/targets.txt
}

# fuzz_seeds TARGET FOLDER: fills FOLDER with the target's seeds: its own
# from fuzz/corpus/TARGET/ and the fixture and language files fuzz/targets.txt
# names for it. Fails when a named file is missing, so a renamed fixture does
# not quietly shrink the corpus.
fuzz_seeds() {
    local target="$1" folder="$2" patterns file
    mkdir -p "$folder"
    if [ -d "fuzz/corpus/$target" ]; then
        cp -r "fuzz/corpus/$target/." "$folder/"
    fi
    patterns=$(awk -v target="$target" '$1 == target {$1 = ""; print}' fuzz/targets.txt)
    # Unquoted on purpose: the patterns expand to the files they match.
    for file in $patterns; do
        if [ ! -f "$file" ]; then
            echo "fuzz/targets.txt names $file for $target: no such file" >&2
            return 1
        fi
        # The path in the name keeps files of the same name apart.
        cp "$file" "$folder/${file//\//-}"
    done
}
