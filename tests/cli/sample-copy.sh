# Sourced by the tool's test scripts. sample_into FOLDER puts the sample package in FOLDER and
# prints its path, as `vistrel sample --into FOLDER` does. Making the sample renders its video,
# seconds of work: where the test run made one already (VISTREL_TEST_SAMPLE names its folder,
# made by make-sample.sh) this copies that one, else it asks the tool ($vistrel).
sample_into() {
    if [ -n "${VISTREL_TEST_SAMPLE:-}" ]; then
        local made=("$VISTREL_TEST_SAMPLE"/*.vistrel)
        [ "${#made[@]}" = 1 ] && [ -d "${made[0]}" ] || { echo "no single sample in $VISTREL_TEST_SAMPLE" >&2; return 1; }
        mkdir -p "$1"
        cp -R "${made[0]}" "$1/"
        realpath "$1/$(basename "${made[0]}")"
    else
        "$vistrel" sample --into "$1"
    fi
}
