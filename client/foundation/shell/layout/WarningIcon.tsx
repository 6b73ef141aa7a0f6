export function WarningIcon() {
  return (
    <svg className="warning-icon" width="18" height="18" viewBox="0 0 24 24" aria-hidden="true" focusable="false"
      fill="none" stroke="currentColor" strokeWidth="2" strokeLinecap="round" strokeLinejoin="round">
      <path d="M12 3 2 20h20Z M12 10v4.5 M12 17.5v.1" />
    </svg>
  );
}
