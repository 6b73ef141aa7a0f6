/** The product's mark: a tooth outline. Decorative; the product name is always written beside it. */
export function ProductMark({ size }: { readonly size: number }) {
  return (
    <svg className="product-mark" width={size} height={size} viewBox="0 0 32 32" aria-hidden="true" focusable="false">
      <path
        d="M10 4c-3.6 0-6 2.8-6 6.6 0 3.3 1.4 5.2 2.3 8.2.9 3.1 1.2 9.2 3.9 9.2 2.5 0 2.4-6.5 5.8-6.5s3.3 6.5 5.8 6.5c2.7 0 3-6.1 3.9-9.2.9-3 2.3-4.9 2.3-8.2C28 6.8 25.6 4 22 4c-2.4 0-3.8 1.3-6 1.3S12.4 4 10 4Z"
        fill="none"
        stroke="currentColor"
        strokeWidth="2"
        strokeLinejoin="round"
      />
    </svg>
  );
}
