/// <reference types="vite/client" />

interface ImportMetaEnv {
  /** The GraphQL endpoint baked into the build; empty for the local development service. */
  readonly VITE_API_URL?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
