# Debian 12 packages the program needs to build and run, and those its tests add.
# Sourced by scripts/run and scripts/test.

TOKALO_RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-translations-l10n
    libsdl2-dev libvorbis-dev libasound2-dev libfontconfig-dev sound-theme-freedesktop
    fonts-ipafont-gothic fonts-liberation2 fonts-wqy-microhei
)

TOKALO_TEST_PACKAGES=(
    xvfb xauth xdotool openbox wmctrl x11-utils x11-xserver-utils imagemagick xclip
    desktop-file-utils appstream dpkg-dev file debootstrap lintian man-db ccache locales libxfixes-dev
    clang-format
    dbus dbus-daemon at-spi2-core python3-pyatspi
    pipewire pipewire-pulse wireplumber pulseaudio-utils
)

missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' \
            || printf '%s\n' "$package"
    done
}

# Installs what is missing with apt-get, as root or through sudo; otherwise says what to run.
ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    local apt=(apt-get)
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            apt=(sudo apt-get)
        else
            echo "Missing packages. Install them with:" >&2
            echo "  sudo apt-get install -y ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${apt[@]}" update -qq
    "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}
