float Hash(vec2 cell) {
    vec3 p = fract(cell.xyx * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}

// Smooth, from 0 to 1, with about one feature to a unit.
float Noise(vec2 at) {
    vec2 cell = floor(at);
    vec2 t = smoothstep(0.0, 1.0, at - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

// Three sizes of Noise, turned against each other to hide the grid.
float Clouds(vec2 at) {
    const mat2 turn = mat2(2.1, 1.6, -1.6, 2.1);
    return 0.5 * Noise(at) + 0.3 * Noise(turn * at) + 0.2 * Noise(turn * turn * at);
}
