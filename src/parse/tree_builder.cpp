// Placeholder until the tree builder lands.
